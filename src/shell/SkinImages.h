// The 54 skin pictures that the program writes into its skin folder: 16 fixed pictures
// and 19 captioned page buttons in each language, and the record of what was written.
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

namespace SkinImages {
constexpr int kCount = 54;
constexpr int kButtons = 19;

struct PageButton {
  const char *name;
  const char16_t *ru;
  const char16_t *en;
  // The width of the picture's box on the pages, Russian and English (the style rule's
  // width, less 6 where the rule adds a border); 0 where no page fixes it.
  int ruWidth;
  int enWidth;
  // The pages size the box to the picture: the widths above are a minimum.
  bool grows = false;
};
// The captioned page buttons in writing order.
const PageButton *Buttons();
// The width of a button's picture in `lang` (0 Russian, 1 English): its box, or for a
// button that grows, at least its caption and margins.
int PictureWidth(const PageButton &b, int lang);
// A button's caption in `lang`.
QString Caption(const PageButton &b, int lang);
// All 54 file names in writing order: fixed, "Ru_" buttons, "En_" buttons.
QStringList Names();
// A page button: the sprite's caps and middle tiles around the caption in white. It is
// `width` pixels wide, or the caption's width and margins when `width` is 0; the caption
// is centred, in a smaller size when it would not keep its margins.
QImage DrawButton(const QString &caption, int width = 0);
// Writes the 54 pictures into `folder` (with its trailing "/"); false at the first
// picture that cannot be written. `written` receives the names written, in order.
bool WriteAll(const QString &folder, QStringList *written);
// The last-modified time of a file as the record keeps it; empty when it is missing.
QString StampOf(const QString &path);
}

// The record "ChangeFile.dat" of the skin folder: the names and times of the written
// pictures, scrambled under a record number, with a checksum.
namespace SkinCacheFile {
QString Path(const QString &folder);
// The file's bytes for the pictures `names` as they now stand in `folder`, under `number`.
QByteArray Build(const QString &folder, const QStringList &names, int number);
// Writes the record with a new number; false when it cannot be written.
bool Write(const QString &folder, const QStringList &names);
// True when the record and the pictures agree; false means the pictures are generated anew.
bool Matches(const QString &folder);
}
