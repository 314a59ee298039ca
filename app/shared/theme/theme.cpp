#include "shared/theme/theme.h"

#include "data/models/settings.h"

#include <QPointer>

namespace korvane::theme {

namespace {

Observable<QColor>& accentValue() {
  static Observable<QColor> value{QColor::fromRgba(kDefaultAccent)};
  return value;
}

struct Following {
  QPointer<const QObject> owner;
  QMetaObject::Connection change;
  QMetaObject::Connection end;
};

Following& following() {
  static Following f;
  return f;
}

}  // namespace

QColor mix(const QColor& a, const QColor& b, qreal t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t,
                          a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

const Observable<QColor>& accent() { return accentValue(); }

QColor accentFor(quint32 argb) { return QColor::fromRgba(argb ? argb : kDefaultAccent); }

void followThemeColour(const Observable<Settings>& settings, const QObject* owner) {
  Following& f = following();
  QObject::disconnect(f.change);
  QObject::disconnect(f.end);
  f.owner = owner;
  if (!owner) {
    accentValue().set(QColor::fromRgba(kDefaultAccent));
    return;
  }
  f.change =
      settings.observe(owner, [](const Settings& s) { accentValue().set(accentFor(s.primarythemecolor)); });
  f.end = QObject::connect(owner, &QObject::destroyed,
                           [] { accentValue().set(QColor::fromRgba(kDefaultAccent)); });
}

}  // namespace korvane::theme
