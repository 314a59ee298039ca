#pragma once

#include <QProcess>
#include <QString>

// A private Xvfb (local socket only, no TCP) on the first free display number from 140 on.
class XServer final {
 public:
  XServer() = default;
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Starts the server with one screen of the given size; false (with errorString()) when none came up.
  bool start(const QString& screen);
  void stop();
  // ":<n>", for DISPLAY.
  [[nodiscard]] QString display() const { return m_display; }
  [[nodiscard]] QString errorString() const { return m_error; }

 private:
  QProcess m_process;
  QString m_display;
  QString m_error;
};
