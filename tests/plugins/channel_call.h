// Calls a method channel and waits for its answer (tests).
#pragma once

#include <QTest>

#include <memory>
#include <optional>

#include <engine/channels.h>

// Turns the messenger's callback into a return value: the event loop runs until the answer is
// there, or until timeoutMs has passed and the error test_timeout is returned.
inline engine::MethodResult callMethod(const QString& channel, const QString& method,
                                       const QVariant& arguments = {}, int timeoutMs = 5000) {
  // Shared with the callback, since an answer after the timeout still writes here.
  auto result = std::make_shared<std::optional<engine::MethodResult>>();
  engine::messenger().invokeMethod(channel, method, arguments,
                                   [result](const engine::MethodResult& r) { *result = r; });
  if (!QTest::qWaitFor([&] { return result->has_value(); }, timeoutMs))
    return engine::MethodResult::error(QStringLiteral("test_timeout"), QStringLiteral("no answer"));
  return **result;
}
