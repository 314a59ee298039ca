#pragma once

#include "core/network_precheck.h"

#include <QColor>
#include <QWidget>

class QPushButton;

namespace korvane {

// The one-screen application shown instead of the remote when the pre-check fails: it explains the
// status and its only button ends the process with exit code 0.
class NetworkGuardApp final : public QWidget {
  Q_OBJECT
 public:
  struct Content {
    char16_t glyph;
    QColor colour;
    QString title;
    QString body;
    QString button;
  };
  [[nodiscard]] static Content contentFor(NetworkStatus status);

  explicit NetworkGuardApp(NetworkStatus status, QWidget* parent = nullptr);

  [[nodiscard]] NetworkStatus status() const { return m_status; }
  [[nodiscard]] QPushButton* exitButton() const { return m_exitButton; }

 private:
  NetworkStatus m_status;
  QPushButton* m_exitButton = nullptr;
};

}  // namespace korvane
