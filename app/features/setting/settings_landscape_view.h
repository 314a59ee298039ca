#pragma once

#include "features/setting/settings_catalog.h"

#include "shared/theme/palette.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace korvane {

class FrostedPanel;
class SectionListEntry;
struct SettingsViewState;

// The two-pane layout: on the left, 280 wide, the sections the search keeps as a list with coloured
// badges; on the right the selected section's rows on a frosted panel, scrolled back to the top whenever
// the selection changes. A selection beyond the kept sections shows the first one and goes back to 0
// once the frame is drawn.
class SettingsLandscapeView final : public QWidget {
  Q_OBJECT
 public:
  SettingsLandscapeView(const QList<SettingsSection>& sections, SettingsViewState& state, QWidget* park,
                        QWidget* parent = nullptr);

  // Puts the shown section's rows on the frosted panel (the others wait in the park), and keeps doing so
  // as the selection changes, until release().
  void adopt();
  // The rows belong to the other layout now: the selection no longer moves them.
  void release() { m_active = false; }
  void setKept(const QList<int>& kept);
  void setAccent(const QColor& accent);

  // The section shown on the right (a position in the full list), or -1.
  [[nodiscard]] int shownSection() const { return m_shown; }
  [[nodiscard]] const QList<SectionListEntry*>& entries() const { return m_entries; }
  [[nodiscard]] QLabel* noSettingsText() const { return m_noSettings; }
  [[nodiscard]] QLabel* noDetailsText() const { return m_noDetails; }
  [[nodiscard]] QLabel* heading() const { return m_headingText; }
  [[nodiscard]] QScrollArea* detailScroll() const { return m_detailScroll; }
  [[nodiscard]] FrostedPanel* frostedPanel() const { return m_frosted; }

  static constexpr int kListWidth = 280;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showSelection();
  void setHeading(const QString& title);

  const QList<SettingsSection>& m_sections;
  SettingsViewState& m_state;
  QWidget* m_park;
  QList<int> m_kept;
  int m_shown = -1;
  bool m_active = false;
  QString m_headingTitle;
  QList<SectionListEntry*> m_entries;
  QScrollArea* m_listScroll;
  QLabel* m_noSettings;
  QScrollArea* m_detailScroll;
  QWidget* m_detail;
  QLabel* m_headingIcon;
  QLabel* m_headingText;
  FrostedPanel* m_frosted;
  QLabel* m_noDetails;
  QColor m_accent = theme::colour(theme::kDefaultAccent);
};

// One entry of the landscape section list: the badge, the marked title and an arrow pointing down for
// the remembered section. Its open mark starts open when the search has a query or it is the remembered
// section, and every tap turns it over.
class SectionListEntry final : public QWidget {
  Q_OBJECT
 public:
  SectionListEntry(const SettingsSection& section, int index, QWidget* parent = nullptr);

  [[nodiscard]] int index() const { return m_index; }
  [[nodiscard]] QWidget* button() const { return m_button; }
  [[nodiscard]] class HighlightLabel* title() const { return m_title; }
  void setSelected(bool selected);
  [[nodiscard]] bool isSelected() const { return m_selected; }
  void setRemembered(bool remembered);
  [[nodiscard]] bool pointsDown() const { return m_remembered; }
  void setAccent(const QColor& accent);

  bool wasShown = false;
  bool markOpen = false;

 signals:
  void tapped();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintBadge();

  int m_index;
  QColor m_badge;  // invalid: the accent
  QColor m_accent = theme::colour(theme::kDefaultAccent);
  bool m_selected = false;
  bool m_remembered = false;
  QWidget* m_button;
  QLabel* m_badgeIcon;
  class HighlightLabel* m_title;
  QLabel* m_arrow;
};

// A frosted pane: a blur (sigma 15) of what lies behind, under a faint white fill and rim.
class FrostedPanel final : public QWidget {
  Q_OBJECT
 public:
  explicit FrostedPanel(QWidget* parent = nullptr);
  [[nodiscard]] QVBoxLayout* content() const { return m_content; }
  [[nodiscard]] class BackdropBlur* backdrop() const { return m_backdrop; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* m_content;
  class BackdropBlur* m_backdrop;
};

}  // namespace korvane
