#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>

namespace korvane::cmd {

// Where a text that goes into a command comes from: the quote rule treats typed text more strictly.
enum class Source {
  Player,  // names, ids and paths the player sent, settings values
  User,    // anything the user typed (search text, messages, keys)
};

// A value for a single-quoted command: every single quote removed; typed text also loses every backslash.
[[nodiscard]] QString singleQuoted(QStringView value, Source source);

// A value for between the double quotes of a command written in JSON syntax: escaped exactly as the JSON
// encoder writes a string, without the surrounding quotes.
[[nodiscard]] QString jsonEscaped(QStringView value);

// One value put into a command pattern.
class Arg final {
 public:
  static Arg quoted(QStringView value, Source source) { return Arg(singleQuoted(value, source)); }
  static Arg player(QStringView value) { return quoted(value, Source::Player); }
  static Arg user(QStringView value) { return quoted(value, Source::User); }
  static Arg json(QStringView value) { return Arg(jsonEscaped(value)); }
  static Arg number(qint64 value) { return Arg(QString::number(value)); }
  // Whole numbers as a bracketed list with ", " between them: [3, 17], or [] for none.
  static Arg numbers(const QList<qint64>& values);

  [[nodiscard]] const QString& text() const { return m_text; }

 private:
  explicit Arg(QString text) : m_text(std::move(text)) {}
  QString m_text;
};

// Fills %1 .. %9 in a fixed command pattern with values already made safe by their Arg. Values are never
// scanned for further placeholders; a placeholder without a value stays as written.
[[nodiscard]] QString fill(QStringView pattern, std::initializer_list<Arg> args);

}  // namespace korvane::cmd
