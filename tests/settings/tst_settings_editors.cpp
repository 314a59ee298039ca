// The settings page's editors: the bottom-bar list, the exclusion keywords and the theme colour.
#include "settings_fixture.h"

using namespace korvane;
using namespace korvane::testing;

class TestSettingsEditors : public QObject {
  Q_OBJECT
  SettingsFixture f;

 private slots:
  void cleanup() { f.tearDown(); }
  void placeholder() {}
};

QTEST_MAIN(TestSettingsEditors)
#include "tst_settings_editors.moc"
