#pragma once
// Connection strings that hold a password, in every form a string can hold one, the password
// holding each character that a URI or a keyword string reads with a meaning of its own; and
// the pieces of that password that no message may show.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <string>

namespace testing_support {

struct SecretString {
  QString conninfo;
  QStringList pieces;  // the password as written and as decoded, and its parts between special characters
};

inline QStringList secretPieces(const QString& password) {
  static const QRegularExpression special(QStringLiteral("[ '\"\\\\/@:?#\\[\\]%=&,]"));
  QStringList pieces;
  for (const QString& form : {password, QUrl::fromPercentEncoding(password.toUtf8())}) {
    pieces << form;
    for (const QString& part : form.split(special, Qt::SkipEmptyParts))
      if (part.size() >= 3) pieces << part;
  }
  pieces.removeDuplicates();
  return pieces;
}

inline QList<SecretString> secretStrings() {
  QStringList passwords;
  for (const char* c : {" ", "'", "\"", "\\", "/", "@", ":", "?", "#", "[", "]", "%", "=", "&", ","})
    passwords << QStringLiteral("S3cret") + QLatin1String(c) + QStringLiteral("Pw9x");
  // A "/" after digits: in a URI's user part, the library reads them as a port.
  passwords << QStringLiteral("2024/Pw9x") << QStringLiteral("S3cret%2FPw9x") << QStringLiteral("S3cret%41Pw9x")
            // An "@" first, written raw: in a URI the library reads an empty password and the
            // rest as the host.
            << QStringLiteral("@Kqz16Pw9x") << QStringLiteral("@@Kqz16:Pw9x")
            << QStringLiteral("Qz1 Wx2'Ev3\"Rb4\\Tn5/Ym6@Uk7:Io8?Pl9#Aj0[Sh1]Dg2%Ff3=Gd4&Hs5,Jw6");
  const QStringList forms = {
      QStringLiteral("postgresql://radio:%1@127.0.0.1:5535/sonavel"),
      QStringLiteral("postgres://radio:%1@[::1]:5535/sonavel"),
      QStringLiteral("postgresql://radio@127.0.0.1:5535/sonavel?password=%1"),
      QStringLiteral("host=127.0.0.1 port=5535 dbname=sonavel user=radio password=%1"),
      QStringLiteral("host=127.0.0.1 port=5535 user=radio password='%1' dbname=sonavel"),
      // A URI's user and password where a host goes: the library takes it all for a host name.
      QStringLiteral("host=radio:%1@127.0.0.1 port=5535 dbname=sonavel"),
      // A URI where a database name goes, which the library does not read as one.
      QStringLiteral("host=127.0.0.1 port=5535 dbname=postgresql://radio:%1@127.0.0.1/sonavel"),
  };
  QList<SecretString> out;
  for (const QString& password : passwords)
    for (const QString& form : forms) out << SecretString{form.arg(password), secretPieces(password)};
  out << SecretString{QStringLiteral("postgresql://radio:S3cret Pw9x@[h/db"), secretPieces(QStringLiteral("S3cret Pw9x"))};
  return out;
}

// The first piece of `s`'s password that `text` shows; empty when it shows none.
inline std::string shownPiece(const QString& text, const SecretString& s) {
  for (const QString& piece : s.pieces)
    if (text.contains(piece)) return piece.toStdString();
  return {};
}

}  // namespace testing_support
