// What may be handed to the desktop's opener: documents by their type wherever they lie and
// whatever their modes; programs, scripts, launchers and folders never.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/OpURL.h"

namespace {
struct Kind {
  const char *name;
  QByteArray content;  // empty: a folder, or for the program a copy of an ELF file
  bool opens;
};

// Gives empty content when the file cannot be read. The test asserts the ELF mark first, since an
// empty entry would be made as a folder and the program case would pass without testing a program.
QByteArray ElfProgram() {
  QFile f(QStringLiteral("/bin/true"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Picture() {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a buffer has no file name whose suffix could tell it.
  image.save(&buffer, "PNG");
  return png;
}
}  // namespace

TEST(OpURL, DocumentsOpenWhateverTheirModesAndProgramsNever) {
  const QByteArray elf = ElfProgram();
  ASSERT_TRUE(elf.startsWith("\177ELF"));
  // The WAV and EXE contents give their lengths, 16 and 8, because they hold zero bytes at which a
  // plain C string would end. The programs and scripts without a suffix have names that tell
  // nothing of their type.
  const std::vector<Kind> kinds = {
      {"page.html", "<html><body>Help</body></html>\n", true},
      {"manual.pdf", "%PDF-1.4\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n", true},
      {"picture.png", Picture(), true},
      {"chime.wav", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16), true},
      {"notes.txt", "plain words\n", true},
      {"program", elf, false},
      {"stub", "\177ELF", false},
      {"run-me", "#!/bin/sh\necho hello\n", false},
      {"odd-script", "#!/usr/bin/env some-interpreter\nwhatever\n", false},
      {"Start.desktop", "[Desktop Entry]\nType=Application\nName=Start\nExec=true\n", false},
      {"setup.exe", QByteArray("MZ\x90\0\x03\0\0\0", 8), false},
      {"folder", QByteArray(), false},
  };
  // Each pass has a folder of its own: the same names are used again, and mkdir would fail on a
  // folder that exists.
  for (const bool executable : {false, true}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Kind &k : kinds) {
      const QString path = dir.filePath(QString::fromLatin1(k.name));
      if (k.content.isEmpty()) {
        ASSERT_TRUE(QDir().mkdir(path));
      } else {
        // The file closes at the end of this block, so its content is written out before MayOpen
        // looks at it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(k.content), k.content.size());
      }
      QFile::Permissions modes = QFile::ReadOwner | QFile::WriteOwner;
      if (executable) modes |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
      ASSERT_TRUE(QFile::setPermissions(path, modes));
      EXPECT_EQ(OpURL::MayOpen(path), k.opens) << k.name << (executable ? " with" : " without") << " the execute bit";
      // The same file must get the same answer as a file: address as it does as a plain path.
      EXPECT_EQ(OpURL::MayOpen(QUrl::fromLocalFile(path).toString()), k.opens) << k.name << " as a file address";
    }
  }
}

// The scheme decides before the suffix does: an ftp address is refused though it ends in .pdf. A
// missing page.html is refused too, though the same name opens above when the file exists.
TEST(OpURL, WebAddressesOpenAndOtherSchemesAndMissingFilesDoNot) {
  EXPECT_TRUE(OpURL::MayOpen(QStringLiteral("https://example.org/page")));
  EXPECT_TRUE(OpURL::MayOpen(QStringLiteral("mailto:teacher@example.org")));
  EXPECT_FALSE(OpURL::MayOpen(QString()));
  EXPECT_FALSE(OpURL::MayOpen(QStringLiteral("ftp://example.org/file.pdf")));
  EXPECT_FALSE(OpURL::MayOpen(QStringLiteral("/no/such/folder/page.html")));
}
