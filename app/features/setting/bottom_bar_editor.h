#pragma once

#include "data/models/bottom_bar_button.h"

#include "shared/theme/palette.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace korvane {

class BottomBarEntry;

// The bottom-bar editor: one entry per button of the bar, in the bar's order, each a drag handle, the
// button's label (marked by the search) and a switch for whether the bar shows it. An entry whose label
// the search does not contain keeps its place but takes no room. Dragging an entry by its handle, or
// Ctrl+Up / Ctrl+Down while the focus is on it, reports a move: the old position and the place the
// entry takes in the list after the move; a drop where it was reports nothing.
class BottomBarEditor final : public QWidget {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void(int index, bool visible)> setVisible;
    std::function<void(int from, int to)> move;
  };

  explicit BottomBarEditor(Handlers handlers, QWidget* parent = nullptr);

  // Shows the buttons; entries keep their identity (the button id) through moves.
  void setButtons(const QList<BottomBarButton>& buttons);
  void setQuery(const QString& query);
  void setAccent(const QColor& accent);

  [[nodiscard]] const QList<BottomBarEntry*>& entries() const { return m_entries; }
  // The position a drop at y (editor coordinates) gives the entry at from, as reported by move.
  [[nodiscard]] int dropTarget(int from, int y) const;

  // Called by an entry's handle while it is dragged and when it is let go.
  void dragTo(BottomBarEntry* entry, int y);
  void dropAt(BottomBarEntry* entry, int y);
  // Ctrl+Up (-1) or Ctrl+Down (+1) on an entry.
  void step(BottomBarEntry* entry, int delta);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Handlers m_handlers;
  QList<BottomBarEntry*> m_entries;
  QVBoxLayout* m_layout;
  QString m_query;
  QColor m_accent = theme::colour(theme::kDefaultAccent);
  int m_dropLineY = -1;  // the insertion mark while dragging
};

// One entry of the editor.
class BottomBarEntry final : public QWidget {
  Q_OBJECT
 public:
  BottomBarEntry(BottomBarEditor* editor, const BottomBarButton& button, const QColor& accent);

  [[nodiscard]] QString id() const { return m_button.id; }
  [[nodiscard]] const BottomBarButton& button() const { return m_button; }
  void setButton(const BottomBarButton& button);
  void setQuery(const QString& query);
  void setAccent(const QColor& accent);
  [[nodiscard]] QWidget* handle() const { return m_handle; }
  [[nodiscard]] QWidget* visibilitySwitch() const;

 signals:
  // The user switched the button on or off.
  void visibilityToggled(bool visible);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BottomBarEditor* m_editor;
  BottomBarButton m_button;
  QWidget* m_handle;
  class HighlightLabel* m_label;
  class Switch* m_switch;
};

}  // namespace korvane
