#pragma once
#include <QString>
#include <QVariant>
#include <ostream>

// Readable Qt texts in test failures (GoogleTest finds these through the argument's type).
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QVariant& v, std::ostream* os) { *os << v.toString().toStdString(); }
