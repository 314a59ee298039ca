#include "command_text.h"

namespace fake {

namespace {

void appendJsonString(std::string& out, const std::string& raw) {
  out += Json(raw).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string singleQuotedToJson(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '\'') {
      // Single-quoted run, read the way the player's literal reader does: \\, \', \", \n, \r and \t are
      // escapes, any other backslash is a character of its own (a Windows path such as Music\Live).
      std::string raw;
      ++i;
      while (i < n && text[i] != '\'') {
        if (text[i] == '\\' && i + 1 < n) {
          const char next = text[i + 1];
          const std::string escapes = "\\'\"nrt";
          if (escapes.find(next) != std::string::npos) {
            raw += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
            i += 2;
            continue;
          }
        }
        raw += text[i++];
      }
      ++i;  // closing quote (or end of text)
      appendJsonString(out, raw);
    } else if (c == '"') {
      // Double-quoted run: already JSON, copied with its escapes.
      out += c;
      ++i;
      while (i < n && text[i] != '"') {
        if (text[i] == '\\' && i + 1 < n) out += text[i++];
        out += text[i++];
      }
      if (i < n) out += text[i++];
    } else if (isWordChar(c) && (i == 0 || !isWordChar(text[i - 1]))) {
      size_t j = i;
      while (j < n && isWordChar(text[j])) ++j;
      const std::string word = text.substr(i, j - i);
      if (word == "True")
        out += "true";
      else if (word == "False")
        out += "false";
      else if (word == "None")
        out += "null";
      else
        out += word;
      i = j;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::optional<Json> parseCommandText(const QString& text) {
  const std::string utf8 = text.toStdString();
  Json value = Json::parse(utf8, nullptr, false);
  if (value.is_discarded()) value = Json::parse(singleQuotedToJson(utf8), nullptr, false);
  if (value.is_discarded() || !value.is_object()) return std::nullopt;
  return value;
}

QString textOf(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_null()) return {};
  return QString::fromStdString(value.dump());
}

int intOf(const Json& value, int fallback) {
  if (value.is_number()) return static_cast<int>(value.get<double>());
  bool ok = false;
  const int n = textOf(value).trimmed().toInt(&ok);
  return ok ? n : fallback;
}

QString portToken(int port) { return QString::number(port, 36).rightJustified(3, QLatin1Char('0')); }

}  // namespace fake
