#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QStackedWidget;

namespace korvane {

class FlowLayout;
class Pressable;
class SettingsButton;

// The Material colour picker of the theme colour dialog: the 19 families as circles 45 across and 9
// apart, the selected one checked; choosing a family shows its shades 50 to 900, with a back arrow to
// the families. Every choice is reported at once: a family reports the current colour when that is one
// of its shades, else its shade 500; a shade reports itself.
class MaterialColorPicker final : public QWidget {
  Q_OBJECT
 public:
  MaterialColorPicker(QRgb current, std::function<void(QRgb)> onColour, QWidget* parent = nullptr);

  void chooseFamily(int family);
  void chooseShade(int shade);
  void showFamilies();

  [[nodiscard]] QRgb selection() const { return m_selection; }
  [[nodiscard]] bool isShowingShades() const;
  // The family whose shades are shown, or -1.
  [[nodiscard]] int shownFamily() const { return m_shownFamily; }
  // The circles of the page shown now, in order (families or shades).
  [[nodiscard]] QList<Pressable*> circles() const;
  [[nodiscard]] Pressable* backButton() const { return m_back; }

  static constexpr int kCircle = 45;
  static constexpr int kGap = 9;

 private:
  void markSelection();

  QRgb m_selection;
  std::function<void(QRgb)> m_onColour;
  int m_shownFamily = -1;
  QStackedWidget* m_pages;
  QList<Pressable*> m_familyCircles;
  QList<Pressable*> m_shadeCircles;
  QLabel* m_shadeTitle;
  Pressable* m_back;
};

// "Select Theme Color": the picker and one button, DONE, which only closes; every colour picked is
// already applied.
class ThemeColorDialog final : public QDialog {
  Q_OBJECT
 public:
  ThemeColorDialog(QRgb current, const QColor& accent, std::function<void(QRgb)> onColour,
                   QWidget* parent = nullptr);

  [[nodiscard]] MaterialColorPicker* picker() const { return m_picker; }
  [[nodiscard]] SettingsButton* doneButton() const { return m_done; }
  void setAccent(const QColor& accent);

 private:
  MaterialColorPicker* m_picker;
  SettingsButton* m_done;
};

}  // namespace korvane
