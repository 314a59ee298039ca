#include "core/helpers/log.h"

#include "core/helpers/command_builder.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cstdio>
#include <map>

namespace korvane::log {

namespace {

struct State {
  QMutex mutex;
  std::map<QString, QStringList> sources;
  QStringList secrets;  // every source's values in every form, longest first
  std::map<int, std::function<void(QtMsgType, const QString&, const QString&)>> observers;
  int nextId = 1;
  QtMessageHandler previous = nullptr;
};

State& state() {
  static State* s = new State;  // outlives static destruction: Qt may log during shutdown
  return *s;
}

// The caller must hold the mutex when passing the shared list. The handler uses this and not
// redact(), which would lock the same non-recursive mutex again.
QString redactLocked(QString line, const QStringList& secrets) {
  for (const QString& secret : secrets) {
    if (!secret.isEmpty()) line.replace(secret, QStringLiteral("***"));
  }
  return line;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  State& s = state();
  QString line;
  decltype(s.observers) observers;
  {
    QMutexLocker lock(&s.mutex);
    line = redactLocked(message, s.secrets);
    observers = s.observers;
  }
  const QString category = QString::fromUtf8(context.category ? context.category : "default");
  const char* level = "debug";
  switch (type) {
    case QtDebugMsg:
      level = "debug";
      break;
    case QtInfoMsg:
      level = "info";
      break;
    case QtWarningMsg:
      level = "warning";
      break;
    case QtCriticalMsg:
      level = "critical";
      break;
    case QtFatalMsg:
      level = "fatal";
      break;
  }
  std::fprintf(stderr, "[%s] %s: %s\n", qPrintable(category), level, line.toUtf8().constData());
  std::fflush(stderr);
  for (auto& [id, observer] : observers) observer(type, category, line);
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  state().previous = qInstallMessageHandler(handler);
}

void setSecrets(const QStringList& secrets) { setSecrets(QStringLiteral("settings"), secrets); }

void setSecrets(const QString& source, const QStringList& secrets) {
  QMutexLocker lock(&state().mutex);
  State& s = state();
  if (secrets.isEmpty()) {
    s.sources.erase(source);
  } else {
    s.sources[source] = secrets;
  }
  QStringList forms;
  for (const auto& [name, values] : s.sources) {
    for (const QString& value : values) {
      if (value.isEmpty()) continue;
      // As a command carries it (the quote rule), and as JSON or a quoted log value escapes it.
      for (const QString& form : {value, cmd::singleQuoted(value, cmd::Source::Player),
                                  cmd::singleQuoted(value, cmd::Source::User)}) {
        forms << form << cmd::jsonEscaped(form);
      }
    }
  }
  forms.removeAll(QString());
  forms.removeDuplicates();
  // Longer forms first, so that one that contains another is still hidden whole.
  std::sort(forms.begin(), forms.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
  s.secrets = forms;
}

QString redact(QString line) {
  QMutexLocker lock(&state().mutex);
  return redactLocked(std::move(line), state().secrets);
}

int addObserver(std::function<void(QtMsgType, const QString&, const QString&)> observer) {
  QMutexLocker lock(&state().mutex);
  // Ids start at 1 and are not reused; as map keys they also make observers run in the order they
  // were added.
  const int id = state().nextId++;
  state().observers[id] = std::move(observer);
  return id;
}

void removeObserver(int id) {
  QMutexLocker lock(&state().mutex);
  // An unknown id is ignored, so removing twice does no harm.
  state().observers.erase(id);
}

}  // namespace korvane::log
