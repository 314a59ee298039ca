#pragma once

#include <QString>

// The queue commands of the device players, written by the JSON encoder.
namespace korvane::cmd {

// {"pcplaynow":["<url>","<name>"]} (the additions are getUrlTitle's "pcaddtonext" and "pcaddtolist").
[[nodiscard]] QString pcPlayNow(const QString& url, const QString& name);

// {"<key>":"<value>"}: the network-file commands ("addnetworkfileplaynow", "addnetworkfiletonext",
// "addnetworkfiletoplaylist" with "<folder>,,<file name>") and the library-item commands ("addtoandplay",
// "addtonext", "addtolist" with "<id>_<kind>").
[[nodiscard]] QString keyedText(const QString& key, const QString& value);

// {"<key>":{"url":"<watch address>","title":"<title>"}} for "ytplaynow", "ytaddtonext", "ytaddtolist".
[[nodiscard]] QString urlTitleObject(const QString& key, const QString& url, const QString& title);

}  // namespace korvane::cmd
