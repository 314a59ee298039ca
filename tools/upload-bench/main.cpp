// Benchmark of the file upload (not a test).
//   korvane-upload-bench [--size-mb N]      (default 1024)
// Uploads a sparse file of N MB through the app's FileUploadController to a sink on 127.0.0.1 that reads
// and discards the body (a child process of this program, so its buffers do not count), and prints the
// rate in MB/s and this process's peak resident memory (VmHWM) before and after, against the file size.
#include "core/helpers/overlay.h"
#include "features/fileupload/file_upload_controller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

using namespace korvane;

namespace {

// Returns the peak resident size in kB, or -1 if the file or the entry is missing. A line such as
// "VmHWM:   51200 kB" loses its 6-character label, is trimmed to "51200 kB" and split at the
// space, giving 51200.
qint64 vmHwmKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

// The sink: one HTTP request at a time; the headers read, Content-Length bytes read and dropped, then 200.
int runSink() {
  QTcpServer server;
  // Port 0 lets the system pick a free port, which the parent learns from the line printed next.
  if (!server.listen(QHostAddress(QHostAddress::LocalHost), 0)) return 1;
  std::printf("%d\n", int(server.serverPort()));
  // Stdout is a pipe here and so fully buffered; without the flush the port would stay in this
  // process while the parent waits.
  std::fflush(stdout);
  QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      // Both values belong to one connection: the lambda holds them, so they go when the socket
      // does. A negative count means the headers are still incomplete.
      auto header = std::make_shared<QByteArray>();
      auto left = std::make_shared<qint64>(-1);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, header, left] {
        while (socket->bytesAvailable() > 0) {
          if (*left < 0) {
            header->append(socket->read(4096));
            // The 4096-byte read can run past the blank line into the body. With the blank line at
            // 200, body bytes start at 204, so 3892 of 4096 already count against Content-Length.
            const qsizetype end = header->indexOf("\r\n\r\n");
            if (end < 0) continue;
            qint64 length = 0;
            for (const QByteArray& line : header->left(end).split('\n'))
              if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
            *left = length - (header->size() - (end + 4));
          } else {
            *left -= socket->skip(qMin<qint64>(socket->bytesAvailable(), 1 << 20));
          }
          // Tested after either branch, so a body that arrived whole with its headers is answered
          // too.
          if (*left == 0) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
          }
        }
      });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform plugin when constructed; a value already
  // set wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.contains(QStringLiteral("--sink"))) return runSink();
  qint64 sizeMb = 1024;
  const qsizetype at = args.indexOf(QStringLiteral("--size-mb"));
  // Text that is not a number converts to 0 and is raised to 1 MB.
  if (at >= 0 && at + 1 < args.size()) sizeMb = qMax<qint64>(1, args[at + 1].toLongLong());

  QProcess sink;
  sink.start(app.applicationFilePath(), {QStringLiteral("--sink")});
  if (!sink.waitForStarted() || !sink.waitForReadyRead(5000)) {
    std::fprintf(stderr, "the sink did not start\n");
    return 1;
  }
  const QString port = QString::fromLatin1(sink.readLine().trimmed());

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sparse.mp4"));
  {
    // Growing the file by resize writes no data; the inner scope closes it before the upload.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(sizeMb * 1024 * 1024)) {
      std::fprintf(stderr, "cannot make the sparse file\n");
      return 1;
    }
  }

  FileUploadController upload;
  upload.pickFile(path);
  // Taken after pickFile, so the cost of picking is in the baseline. The peak never falls, so the
  // later difference shows only growth beyond this point.
  const qint64 before = vmHwmKb();
  bool ok = false;
  QObject::connect(&upload, &FileUploadController::uploadFinished, &app, [&](bool success) {
    ok = success;
    app.quit();
  });
  QElapsedTimer timer;
  timer.start();
  upload.uploadToServer(nullptr, QStringLiteral("127.0.0.1"), port);
  app.exec();
  const double seconds = timer.nsecsElapsed() / 1e9;
  const qint64 after = vmHwmKb();
  // The sink's event loop has no exit of its own, so the parent ends it and waits.
  sink.kill();
  sink.waitForFinished();
  if (!ok) {
    // The signal carries only a bool, so the reason is taken from the newest overlay notice.
    const auto& notices = Overlay::instance().notices();
    std::fprintf(stderr, "upload failed: %s\n", notices.empty() ? "?" : qPrintable(notices.back().message));
    return 1;
  }
  std::printf("file %lld MB sent in %.2f s: %.1f MB/s\n", sizeMb, seconds, sizeMb / seconds);
  // For example, 51200 kB before and 61440 kB after give +10.0 MB, 0.98% of a 1024 MB file.
  std::printf("peak RSS (VmHWM) before %.1f MB, after %.1f MB: +%.1f MB for a %lld MB file (%.2f%%)\n",
              before / 1024.0, after / 1024.0, (after - before) / 1024.0, sizeMb,
              100.0 * (after - before) / 1024.0 / double(sizeMb));
  return 0;
}
