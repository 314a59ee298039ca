#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace korvane {

// A credential store that keeps one text per key. Answers arrive later, on the UI thread, and only while
// context lives. Tests put a fake in its place.
class SecretBackend {
 public:
  enum class Status {
    Ok,           // done (read: the value is there)
    NotFound,     // read only: the store works but holds nothing under the key
    Unavailable,  // there is no credential store on this system
    Failed,       // the credential store is there, but this answer is an error (timed out, locked, refused):
                  // what it holds is unknown
  };

  virtual ~SecretBackend() = default;

  virtual void read(const QString& key, QObject* context,
                    std::function<void(Status status, const QString& value, const QString& error)> done) = 0;
  virtual void write(const QString& key, const QString& value, QObject* context,
                     std::function<void(Status status, const QString& error)> done) = 0;
};

}  // namespace korvane
