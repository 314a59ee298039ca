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

class HighlightLabel;
class SectionPanel;
struct SettingsViewState;

// The one-column layout: a scrolling column of the sections the search keeps, each an expandable panel
// with the section's icon and marked title over its rows, and room below the last panel so that the
// last rows can be scrolled clear of an on-screen keyboard.
class SettingsPortraitView final : public QWidget {
  Q_OBJECT
 public:
  SettingsPortraitView(const QList<SettingsSection>& sections, SettingsViewState& state,
                       QWidget* parent = nullptr);

  // Puts every section's rows into its panel.
  void adopt();
  // Shows the sections at these positions of the full list, in order.
  void setKept(const QList<int>& kept);
  void setAccent(const QColor& accent);

  [[nodiscard]] const QList<SectionPanel*>& panels() const { return m_panels; }
  [[nodiscard]] QScrollArea* scrollArea() const { return m_scroll; }
  [[nodiscard]] int bottomRoom() const;

 private:
  void placeBottomRoom();

  const QList<SettingsSection>& m_sections;
  SettingsViewState& m_state;
  bool m_searching = false;
  QList<SectionPanel*> m_panels;
  QScrollArea* m_scroll;
  QWidget* m_bottomRoom;
};

// One expandable panel of the portrait layout. While a search has a query, a kept panel is open unless
// the user closed it during that search. Otherwise its open state is kept by the page while it is away:
// a panel the user opened or closed comes back so; one never touched comes back open when it is the
// remembered section.
class SectionPanel final : public QWidget {
  Q_OBJECT
 public:
  SectionPanel(const SettingsSection& section, int index, QWidget* parent = nullptr);

  [[nodiscard]] int index() const { return m_index; }
  [[nodiscard]] bool isOpen() const { return m_open; }
  [[nodiscard]] QWidget* header() const { return m_header; }
  [[nodiscard]] HighlightLabel* title() const { return m_title; }
  // Takes the section's rows into its content.
  void adopt(QWidget* body);
  void setOpen(bool open);
  void setRemembered(bool remembered);
  void setAccent(const QColor& accent);

  // Whether it is in the column now, the open state the user last gave it, and the one given during the
  // present search.
  bool wasShown = false;
  std::optional<bool> userOpen;
  std::optional<bool> searchOpen;
  std::optional<bool> openBeforeSearch;  // none: it was not in the column when the search began

 signals:
  // The user opened or closed it with its header.
  void toggledByUser(bool open);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_index;
  bool m_open = false;
  bool m_remembered = false;
  QColor m_accent = theme::colour(theme::kDefaultAccent);
  QWidget* m_header;
  HighlightLabel* m_title;
  QLabel* m_icon;
  QLabel* m_arrow;
  QWidget* m_content;
  QVBoxLayout* m_contentLayout;
};

}  // namespace korvane
