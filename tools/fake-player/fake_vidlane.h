#pragma once

#include "command_text.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The fake player's online-video side: search results with loopback thumbnails (one of them missing), a
// next page that can be held back, and a download queue per stage that the remote's requests change and
// every poll reports.
class FakeVidlane final {
 public:
  struct Answer {
    fake::Json message;
    int delayMs = 0;
  };

  FakeVidlane();

  // How long the answer to a next-page request is held back (0: at once).
  void setMoreDelayMs(int ms) { m_moreDelayMs = ms; }
  // The first page's "hasmore".
  void setHasMore(bool on) { m_hasMore = on; }
  // The next pages' "hasmore" (false unless set).
  void setMoreHasMore(bool on) { m_moreHasMore = on; }
  [[nodiscard]] const fake::Json& downloads() const { return m_downloads; }
  void setDownloads(const fake::Json& list) { m_downloads = list; }

  // True for the command words it serves.
  [[nodiscard]] static bool handles(const QString& key);
  // The answers to one command word (none for a command that is only obeyed).
  [[nodiscard]] std::vector<Answer> answer(const QString& key, const fake::Json& value,
                                           const QString& baseUrl, bool admin);
  // "/ytthumb/<n>.jpg": a picture for a known number; nothing (404) for anything else.
  [[nodiscard]] static std::optional<QByteArray> thumbnail(const QString& path);

  // A result row as the player writes it (numbers from 1).
  [[nodiscard]] static fake::Json resultRow(int number, const QString& baseUrl);

 private:
  fake::Json m_downloads;
  int m_moreDelayMs = 0;
  bool m_hasMore = true;
  bool m_moreHasMore = false;
  int m_nextDownload = 100;
};
