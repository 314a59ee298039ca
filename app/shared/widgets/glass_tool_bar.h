#pragma once

#include <QWidget>

namespace korvane {

// The rounded glass behind a page's floating tool bar on mobile width; tinted blue while rows are
// selected.
class GlassToolBar final : public QWidget {
  Q_OBJECT
 public:
  explicit GlassToolBar(QWidget* parent = nullptr);
  void setTinted(bool tinted);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_tinted = false;
};

}  // namespace korvane
