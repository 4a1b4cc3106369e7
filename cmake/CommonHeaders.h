// The Qt and standard headers that most of the program's files include, compiled once per
// build when SONAVEL_PRECOMPILE_HEADERS is on (a clean build spends most of its time reading
// them). Nothing may rely on this list: every file includes what it uses.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>
