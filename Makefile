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

.PHONY: all deps build run test bench clean screenshot

all: build

deps:
	@./scripts/install-deps

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@echo 'SONAVEL_DATA="$(SONAVEL_DATA)" $(BUILD_DIR)/bin/sonavel-db create --demo   (password: DEMO_PASSWORD)'
	@SONAVEL_DATA="$(SONAVEL_DATA)" SONAVEL_DEMO_PASSWORD="$(DEMO_PASSWORD)" $(BUILD_DIR)/bin/sonavel-db create --demo
	SONAVEL_DATA="$(SONAVEL_DATA)" $(BUILD_DIR)/bin/sonavel

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	$(BUILD_DIR)/bin/bench_db
	$(BUILD_DIR)/bin/bench_report

clean:
	rm -rf $(BUILD_DIR)

screenshot: build
	./scripts/screenshot-main $(BUILD_DIR)
