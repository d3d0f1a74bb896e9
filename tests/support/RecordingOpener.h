// Records what the program hands to the desktop's opener (documents and web addresses)
// instead of opening it, while the object lives.
#pragma once
#include <QList>
#include <QObject>
#include <QUrl>

class RecordingOpener : public QObject {
  Q_OBJECT
 public:
  RecordingOpener();
  ~RecordingOpener() override;
  QList<QUrl> opened;

 public Q_SLOTS:
  void Open(const QUrl &url) { opened << url; }
};
