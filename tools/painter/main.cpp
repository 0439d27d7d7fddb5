// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmarok-painter: paints every picture of El Velmarok and writes them into a folder.
//
//   velmarok-painter OUTDIR                 room strips, pictures/, icons/, and all of them
//                                           painted at twice the size in OUTDIR/2x/ (the
//                                           strips and pictures there as WebP pictures,
//                                           NAME.webp; the icons as PNG pictures)
//   velmarok-painter OUTDIR --sheet FILE    the same, and a contact sheet of everything,
//                                           at the drawn size and at 2x
//   velmarok-painter --sheet FILE           only the contact sheet
//   velmarok-painter OUTDIR --preview       also PNG copies of the strips in OUTDIR/preview/
//   velmarok-painter --app-icons DIR        the application's icon in an icon theme's folders:
//                                           DIR/NxN/apps/velmarok.png,
//                                           DIR/scalable/apps/velmarok.svg
#include "catalog.h"
#include "quantize.h"
#include "webp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>

namespace {

// PNG pictures at zlib's highest compression: the same pixels, a few per cent smaller.
bool save(const QImage &img, const QString &path, const char *format) {
  QImageWriter writer(path, format);
  if (qstrcmp(format, "PNG") == 0) writer.setQuality(0);
  if (writer.write(img)) return true;
  std::fprintf(stderr, "velmarok-painter: cannot write %s\n", qPrintable(path));
  return false;
}

// The strips and the pictures at twice the size are the largest files by far:
// lossy WebP pictures, a small part of a bitmap's or a PNG picture's size (the
// window reads them through Qt's image-format plugins). A file left there by an
// older painter under another format goes.
bool saveLarge(const QImage &img, const QString &drawnPath, float quality) {
  const QFileInfo drawn(drawnPath);
  const QString base = drawn.path() + '/' + drawn.completeBaseName();
  for (const char *older : {".bmp", ".jpg", ".png"})
    QFile::remove(base + QString::fromLatin1(older));
  const QString path = base + QStringLiteral(".webp");
  if (art::writeWebp(img, path, quality)) return true;
  std::fprintf(stderr, "velmarok-painter: cannot write %s\n", qPrintable(path));
  return false;
}

std::vector<art::Strip> allStrips() {
  std::vector<art::Strip> all;
  for (auto part :
       {art::openingStrips, art::townStrips, art::caveStrips, art::farStrips, art::endingStrips})
    for (const art::Strip &s : part())
      all.push_back(s);
  return all;
}

std::vector<art::Picture> allPictures() {
  std::vector<art::Picture> all;
  for (auto part : {art::monsterPictures, art::figurePictures, art::objectPictures})
    for (const art::Picture &pic : part())
      all.push_back(pic);
  return all;
}

int usage() {
  std::fprintf(stderr, "usage: velmarok-painter [OUTDIR] [--sheet FILE.png] [--preview]\n"
                       "       velmarok-painter --app-icons DIR\n");
  return 2;
}

// The application's icon at every size a desktop asks for, each painted at its own size.
constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256, 512};

bool writeAppIcons(const QString &themeDir) {
  const art::Picture icon = art::appIconPicture();
  const QString file = QString::fromLatin1(icon.id);
  QDir dir(themeDir);
  bool ok = true;
  for (int size : kAppIconSizes) {
    const QString apps = QString("%1x%1/apps").arg(size);
    // The drawn size and twice it are the very pictures the game's own icons/
    // and 2x/icons/ hold (the package keeps them once).
    const QImage image = size == icon.w || size == 2 * icon.w
                             ? art::renderPicture(icon, size / icon.w)
                             : art::renderPicture(icon, QSize(size, size));
    ok = dir.mkpath(apps) && save(image, dir.filePath(apps + "/" + file + ".png"), "PNG") && ok;
  }
  const QString svg = dir.filePath("scalable/apps/" + file + ".svg");
  if (!dir.mkpath("scalable/apps") || !art::writeSvg(icon, svg, "El Velmarok")) {
    std::fprintf(stderr, "velmarok-painter: cannot write %s\n", qPrintable(svg));
    ok = false;
  }
  return ok;
}

} // namespace

int main(int argc, char **argv) {
  QString outDir;
  QString sheet;
  bool preview = false;
  if (argc == 3 && QString::fromLocal8Bit(argv[1]) == "--app-icons")
    return writeAppIcons(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == "--sheet" && i + 1 < argc)
      sheet = QString::fromLocal8Bit(argv[++i]);
    else if (arg == "--preview")
      preview = true;
    else if (!arg.startsWith("--") && outDir.isEmpty())
      outDir = arg;
    else
      return usage();
  }
  if (outDir.isEmpty() && sheet.isEmpty()) return usage();

  const std::vector<art::Strip> strips = allStrips();
  const std::vector<art::Picture> pictures = allPictures();
  const std::vector<art::Picture> icons = art::iconPictures();

  // Everything at its drawn size, then again at twice the size for the 2x
  // folder. Each picture is seeded from its own name, so they are painted on
  // every core at once and still come out the same on every run.
  art::SheetItems painted[2];
  std::vector<std::function<void()>> jobs;
  for (int scale : {1, 2}) {
    art::SheetItems &set = painted[scale - 1];
    set.strips.resize(strips.size());
    set.pictures.resize(pictures.size() + icons.size());
    for (std::size_t i = 0; i < strips.size(); ++i)
      jobs.push_back([&set, &strips, i, scale] {
        // A strip of 256 colours is one in its bitmap; its 2x twin keeps every colour.
        QImage image = art::renderStrip(strips[i], scale);
        if (scale == 1 && strips[i].colours == art::Colours::Palette256)
          image = art::withPalette256(image);
        set.strips[i] = {QString::fromLatin1(strips[i].file), std::move(image)};
      });
    for (std::size_t i = 0; i < pictures.size() + icons.size(); ++i)
      jobs.push_back([&set, &pictures, &icons, i, scale] {
        const bool icon = i >= pictures.size();
        const art::Picture &pic = icon ? icons[i - pictures.size()] : pictures[i];
        set.pictures[i] = {(icon ? "icons/" : "pictures/") + QString::fromLatin1(pic.id) + ".png",
                           art::renderPicture(pic, scale)};
      });
  }
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++t)
    workers.emplace_back([&] {
      for (std::size_t j = next++; j < jobs.size(); j = next++)
        jobs[j]();
    });
  for (std::thread &worker : workers)
    worker.join();

  bool ok = true;
  if (!outDir.isEmpty()) {
    QDir dir(outDir);
    if (!dir.mkpath("pictures") || !dir.mkpath("icons") || !dir.mkpath("2x/pictures") ||
        !dir.mkpath("2x/icons") || (preview && !dir.mkpath("preview"))) {
      std::fprintf(stderr, "velmarok-painter: cannot create folders in %s\n", qPrintable(outDir));
      return 1;
    }
    for (int scale : {1, 2}) {
      const QString prefix = scale == 1 ? QString() : QStringLiteral("2x/");
      for (const art::SheetItem &item : painted[scale - 1].strips) {
        ok = (scale == 1 ? save(item.image, dir.filePath(item.name), "BMP")
                         : saveLarge(item.image, dir.filePath(prefix + item.name),
                                     art::kStripWebpQuality)) &&
             ok;
        if (preview && scale == 1) {
          QString name = item.name;
          name.replace(".bmp", ".png");
          ok = save(item.image, dir.filePath("preview/" + name), "PNG") && ok;
        }
      }
      for (const art::SheetItem &item : painted[scale - 1].pictures) {
        const QString path = dir.filePath(prefix + item.name);
        const bool large = scale == 2 && item.name.startsWith(QStringLiteral("pictures/"));
        ok = (large ? saveLarge(item.image, path, art::kPictureWebpQuality)
                    : save(item.image, path, "PNG")) &&
             ok;
      }
    }
  }
  if (!sheet.isEmpty()) {
    // Only the sheet writes text, and text needs the font machinery of an application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ok = save(art::contactSheet(painted[0], painted[1]), sheet, "PNG") && ok;
  }
  return ok ? 0 : 1;
}
