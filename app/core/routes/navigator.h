#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace korvane {

// One named route: its page builder and the binding that runs each time the route is entered.
struct RouteEntry {
  QString name;
  std::function<QWidget*()> page;
  std::function<void()> binding;
};

// Shows one route's page at a time; a route is left only by replacing it (there is no stack of pages).
// Changing pages fades the new one in.
class Navigator final : public QWidget {
  Q_OBJECT
 public:
  Navigator(std::vector<RouteEntry> routes, QWidget* parent = nullptr);

  static Navigator* instance();

  // Replaces the current route; replacing a route by itself does nothing. Unknown names are logged.
  void replace(const QString& name);
  [[nodiscard]] const QString& currentRoute() const { return m_current; }
  [[nodiscard]] QWidget* currentPage() const { return m_page; }

 signals:
  // A route was entered.
  void routeChanged(const QString& name);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<RouteEntry> m_routes;
  QString m_current;
  QPointer<QWidget> m_page;
};

}  // namespace korvane
