#pragma once

// A test whose prerequisite (a program, a sound server) is missing skips, except on CI (CI=true), where
// a skip would hide that the test never ran: there it fails. scripts/setup.sh installs what they need.
#include <QTest>

#define KR_REQUIRE(condition, message)                                                    \
  do {                                                                                    \
    if (!(condition)) {                                                                   \
      if (qEnvironmentVariable("CI") == QLatin1String("true"))                            \
        QFAIL(qPrintable(QStringLiteral("CI=true, prerequisite missing: ") + (message))); \
      QSKIP(qPrintable(QString(message)));                                                \
    }                                                                                     \
  } while (false)
