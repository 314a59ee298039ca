#include "core/helpers/command_builder.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace korvane::cmd {

// For a'b\c, a player value gives ab\c and a typed one abc.
QString singleQuoted(QStringView value, Source source) {
  QString out;
  out.reserve(value.size());
  for (QChar c : value) {
    if (c == u'\'') continue;
    if (source == Source::User && c == u'\\') continue;
    out.append(c);
  }
  return out;
}

QString jsonEscaped(QStringView value) {
  const std::string dumped = nlohmann::ordered_json(value.toString().toStdString()).dump();
  // dump() writes "<escaped>"; the caller's pattern holds the quotes.
  return QString::fromStdString(dumped.substr(1, dumped.size() - 2));
}

Arg Arg::numbers(const QList<qint64>& values) {
  QString text(u'[');
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (i > 0) text.append(u", ");
    text.append(QString::number(values[i]));
  }
  text.append(u']');
  return Arg(std::move(text));
}

// Makes one pass over the pattern and writes values straight to the output. With one value "%2",
// the pattern "%1-%2" gives "%2-%2": the first comes from the value, the second has no value and
// stays.
QString fill(QStringView pattern, std::initializer_list<Arg> args) {
  const std::vector<Arg> values(args);
  QString out;
  out.reserve(pattern.size() + 32);
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'%' && i + 1 < pattern.size()) {
      const QChar d = pattern[i + 1];
      if (d >= u'1' && d <= u'9') {
        const size_t index = size_t(d.unicode() - u'1');
        if (index < values.size()) {
          out.append(values[index].text());
          ++i;
          continue;
        }
      }
    }
    out.append(c);
  }
  return out;
}

}  // namespace korvane::cmd
