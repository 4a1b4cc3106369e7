# make run   installs what is missing, builds, creates the demo database when there is none
#            and starts the client.
# make test  installs what is missing, builds and runs every test.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Where the embedded database lives.
SONAVEL_DATA ?= $(HOME)/.local/share/sonavel
# The password of the demo users of a new demo database.
DEMO_PASSWORD ?= sonavel

# The sanitizer build: the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (.ci/run runs it after the normal suite). It is built at -O1
# with line tables only (-g1): the reports still name file and line, and the build takes
# far less time and disk than with full debug information. Only the test programs are built.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

.PHONY: all deps build build-run build-test run test test-server test-sanitize bench bench-server clean screenshot

all: build

deps:
	@./scripts/install-deps

# A clean build (CI makes two from scratch on two cores) reads the common Qt headers from one
# precompiled header, compiles the files of each library and program a batch at a time (one
# compiler run for up to 16 files) and links with lld, else gold. Ninja builds it: it compiles
# a library's files while the libraries that library uses are still being made, where make
# waits for each in turn. A build folder made earlier keeps the generator it was made with.
CLEAN_BUILD_OPTIONS := -DSONAVEL_PRECOMPILE_HEADERS=ON -DSONAVEL_UNITY_BUILD=ON -DSONAVEL_LINK_FAST=ON
new_build_generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) $(call new_build_generator,$(BUILD_DIR)) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CLEAN_BUILD_OPTIONS)

# What each command builds: `make run` the client and the database tool it starts, `make test`
# those and the test programs, `make build` and `make bench` everything, benchmarks too.
RUN_TARGETS := sonavel sonavel-db
TEST_TARGETS := $(RUN_TARGETS) sonavel_tests

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-run: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGETS)

build-test: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(TEST_TARGETS)

run: build-run
	@echo 'SONAVEL_DATA="$(SONAVEL_DATA)" $(BUILD_DIR)/bin/sonavel-db create --demo'
	@echo '  (the demo users take the password of the setting DEMO_PASSWORD: "sonavel" unless given as make run DEMO_PASSWORD=..., see README)'
	@SONAVEL_DATA="$(SONAVEL_DATA)" SONAVEL_DEMO_PASSWORD="$(DEMO_PASSWORD)" $(BUILD_DIR)/bin/sonavel-db create --demo
	SONAVEL_DATA="$(SONAVEL_DATA)" $(BUILD_DIR)/bin/sonavel

test: build-test
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600 -LE serveronly

# The tests labelled "server" again on a database server, with those labelled "serveronly"
# (the several-process and road cases, registered a second time for the server): a throwaway
# PostgreSQL cluster (pg_virtualenv, from postgresql-common) in which each test makes a
# database of its own.
# SONAVEL_TEST_SERVER is the connection string of the cluster's database; the password comes
# from the environment pg_virtualenv sets. Durability is off: the cluster is thrown away.
test-server: build-test
	pg_virtualenv -t -o fsync=off -o synchronous_commit=off -o full_page_writes=off -o max_connections=200 \
	  sh -c 'cd $(BUILD_DIR) && SONAVEL_TEST_SERVER="host=$$PGHOST port=$$PGPORT user=$$PGUSER dbname=$$PGDATABASE" \
	    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600 -L "^server"'

# tests/sanitizer/lsan.supp holds the leak reports of system libraries that are not ours to
# mend, each by the library function that allocates; nothing of ours is suppressed.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) $(call new_build_generator,$(SANITIZE_DIR)) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" $(CLEAN_BUILD_OPTIONS) \
	  -DSONAVEL_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target sonavel_tests
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS) --timeout 900 -LE serveronly

bench: build
	$(BUILD_DIR)/bin/bench_db
	$(BUILD_DIR)/bin/bench_report
	$(BUILD_DIR)/bin/bench_search
	$(BUILD_DIR)/bin/bench_resultform
	$(BUILD_DIR)/bin/bench_periodreport
	$(BUILD_DIR)/bin/bench_fairwait
	bench/rss_main_window.sh $(BUILD_DIR)

# The server figures on a throwaway cluster with the durability of a real one (fsync on).
bench-server: build
	pg_virtualenv -t -o max_connections=200 \
	  sh -c 'SONAVEL_BENCH_SERVER="host=$$PGHOST port=$$PGPORT user=$$PGUSER dbname=$$PGDATABASE" $(BUILD_DIR)/bin/bench_server all'

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

screenshot: build
	./scripts/screenshot-main $(BUILD_DIR)
