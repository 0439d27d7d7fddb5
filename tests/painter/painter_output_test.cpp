// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs velmarok-painter twice into a scratch folder and checks what the game
// relies on: every file is there with the right name, size and bits a pixel
// (four strips of 256 colours, the others of three bytes a pixel), every room
// picture is a scene of its own, the pictures over the room have transparent
// backgrounds, every file has its 2x twin at twice the size (the strips and
// the pictures as WebP pictures of the same scenes, read through Qt's
// image-format plugins), and two runs give the same bytes.
//
//   painter_output_test PATH/TO/velmarok-painter SCRATCH_DIR
#include <QByteArray>
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

int failures = 0;

void fail(const QString &what) {
  std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
  ++failures;
}

const QStringList kStrips = {"strip01.bmp", "strip02.bmp", "03.g.bmp", "04.g.bmp",   "05g.bmp",
                             "06g.bmp",     "07g.bmp",     "08g.bmp",  "09g.bmp",    "10g.bmp",
                             "11g.bmp",     "12g.bmp",     "13g.bmp",  "14g.bmp",    "15g.bmp",
                             "16g.bmp",     "17g.bmp",     "18g.bmp",  "final1.bmp", "final2.bmp"};

// The strips that are bitmaps of 256 colours (one byte a pixel into a palette
// of their own); the others keep three bytes a pixel.
const QStringList kStripsOf256Colours = {"strip01.bmp", "strip02.bmp", "final1.bmp", "final2.bmp"};

const QStringList kPictures = {
    // monsters
    "lobo", "arana", "murcielago", "murcielagoa", "orco", "enemalo", "murcazul", "troll", "drago",
    "fantasma", "demonio", "trollg", "sacerdote", "vampiro", "licantropo", "elemental", "di", "oso",
    "v",
    // figures
    "eru", "vendedor", "gnomo1", "nene", "elfa", "adivino", "sabio", "guarda", "maurkv", "maurkm",
    "her1", "her2", "her3", "bruja", "gu", "trog1", "trog2", "trog3", "osom", "osod",
    // objects
    "palo", "daga", "daga2", "can", "tronco1", "papeles", "cuerd", "puente", "entrada", "esqueleto",
    "cabeza", "pata", "setin", "cofa", "cofc", "ed", "lla",
    // holders
    "piedra_fuera", "piedra_dentro", "hoguera_viva", "hoguera_apagada", "boton_fuera",
    "boton_dentro"};

const QStringList kIcons = {"guardar",           "cargar",        "instrucciones", "salir",
                            "repetir_respuesta", "repetir_orden", "velmarok"};

bool runPainter(const QString &painter, const QString &out) {
  QProcess proc;
  proc.start(painter, {out});
  if (!proc.waitForFinished(120000) || proc.exitStatus() != QProcess::NormalExit ||
      proc.exitCode() != 0) {
    fail("painter run into " + out +
         " failed: " + QString::fromLocal8Bit(proc.readAllStandardError()));
    return false;
  }
  return true;
}

// The 2x twin of a file: the same name in 2x/, a strip or a picture as a WebP
// picture, an icon as a PNG picture.
QString largeName(QString name) {
  if (!name.startsWith("icons/")) name = name.left(name.lastIndexOf('.')) + ".webp";
  return "2x/" + name;
}

QByteArray digest(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A small grey copy of a cell, enough to tell scenes apart; a transparent
// picture is seen over a mid grey.
std::vector<double> thumbnail(const QImage &cell) {
  QImage flat(cell.size(), QImage::Format_RGB32);
  flat.fill(QColor(128, 128, 128));
  QPainter(&flat).drawImage(0, 0, cell);
  const QImage small = flat.scaled(73, 43, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_Grayscale8);
  std::vector<double> v;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x)
      v.push_back(small.constScanLine(y)[x]);
  return v;
}

double meanAbsDiff(const std::vector<double> &a, const std::vector<double> &b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    sum += std::fabs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

// How far, at most, a strip or a picture painted at twice the size and stored
// as a lossy WebP picture may be from the drawn one in a small grey copy
// (different scenes are far more apart).
constexpr double kSameSceneAt2x = 3.0;

double spread(const std::vector<double> &v) {
  double mean = 0;
  for (double x : v)
    mean += x;
  mean /= static_cast<double>(v.size());
  double var = 0;
  for (double x : v)
    var += (x - mean) * (x - mean);
  return std::sqrt(var / static_cast<double>(v.size()));
}

void checkStrips(const QDir &dir) {
  std::vector<std::vector<double>> cells;
  QStringList names;
  for (const QString &name : kStrips) {
    const QString path = dir.filePath(name);
    QImage img;
    if (!img.load(path, "BMP")) {
      fail("cannot read strip " + name);
      continue;
    }
    if (img.width() != 730 || img.height() != 434) {
      fail(QString("%1 is %2x%3, not 730x434").arg(name).arg(img.width()).arg(img.height()));
      continue;
    }
    // Bits a pixel, from the bitmap's own header.
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(30) : QByteArray();
    const int bits = header.size() == 30
                         ? static_cast<uchar>(header[28]) | static_cast<uchar>(header[29]) << 8
                         : 0;
    const bool palette = kStripsOf256Colours.contains(name);
    if (bits != (palette ? 8 : 24))
      fail(QString("%1 has %2 bits a pixel, not %3").arg(name).arg(bits).arg(palette ? 8 : 24));
    if (palette && (img.format() != QImage::Format_Indexed8 || img.colorCount() > 256))
      fail(name + " is not a picture of at most 256 colours");
    for (int cell = 0; cell < 4; ++cell) {
      const QImage part = img.copy((cell % 2) * 365, (cell / 2) * 217, 365, 217);
      cells.push_back(thumbnail(part));
      names << QString("%1 cell %2").arg(name).arg(cell);
      if (spread(cells.back()) < 6.0) fail(names.back() + " is nearly a flat colour");
    }
  }
  for (std::size_t i = 0; i < cells.size(); ++i)
    for (std::size_t j = i + 1; j < cells.size(); ++j)
      if (meanAbsDiff(cells[i], cells[j]) < 3.0)
        fail(names[static_cast<int>(i)] + " and " + names[static_cast<int>(j)] +
             " are the same picture");
}

void checkTransparentPicture(const QString &path, const QString &name) {
  QImage img;
  if (!img.load(path)) {
    fail("cannot read " + name);
    return;
  }
  if (!img.hasAlphaChannel()) {
    fail(name + " has no transparency");
    return;
  }
  const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
  int clear = 0;
  int solid = 0;
  for (int y = 0; y < argb.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      const int a = qAlpha(line[x]);
      clear += a == 0;
      solid += a > 128;
    }
  }
  const double total = static_cast<double>(argb.width()) * argb.height();
  if (solid < total * 0.03) fail(name + " is (nearly) empty");
  if (clear < total * 0.05) fail(name + " has no transparent background");
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: painter_output_test PAINTER SCRATCH_DIR\n");
    return 2;
  }
  const QString painter = QString::fromLocal8Bit(argv[1]);
  QDir scratch(QString::fromLocal8Bit(argv[2]));
  scratch.removeRecursively();
  if (!scratch.mkpath("first") || !scratch.mkpath("second")) {
    std::fprintf(stderr, "cannot create %s\n", argv[2]);
    return 2;
  }
  const QDir first(scratch.filePath("first"));
  const QDir second(scratch.filePath("second"));
  if (!runPainter(painter, first.path()) || !runPainter(painter, second.path())) return 1;

  checkStrips(first);
  for (const QString &id : kPictures)
    checkTransparentPicture(first.filePath("pictures/" + id + ".png"), "pictures/" + id + ".png");
  for (const QString &id : kIcons) {
    QImage img;
    if (!img.load(first.filePath("icons/" + id + ".png"), "PNG") || img.isNull())
      fail("cannot read icons/" + id + ".png");
  }
  QImage appIcon(first.filePath("icons/velmarok.png"));
  if (appIcon.size() != QSize(256, 256)) fail("the application icon is not 256x256");

  QStringList all = kStrips;
  for (const QString &id : kPictures)
    all << "pictures/" + id + ".png";
  for (const QString &id : kIcons)
    all << "icons/" + id + ".png";

  // Every file again in 2x/, twice as wide and as high; the strips and the
  // pictures as WebP pictures of the same scenes.
  for (const QString &name : all) {
    const QImage drawn(first.filePath(name));
    const QImage doubled(first.filePath(largeName(name)));
    if (doubled.isNull()) {
      fail("cannot read " + largeName(name));
      continue;
    }
    const bool lossy = largeName(name).endsWith(".webp");
    if (lossy && meanAbsDiff(thumbnail(drawn), thumbnail(doubled)) > kSameSceneAt2x)
      fail(largeName(name) + " does not show the scene of " + name);
    if (doubled.size() != drawn.size() * 2)
      fail(QString("2x/%1 is %2x%3, not twice %4x%5")
               .arg(name)
               .arg(doubled.width())
               .arg(doubled.height())
               .arg(drawn.width())
               .arg(drawn.height()));
    if (doubled.hasAlphaChannel() != drawn.hasAlphaChannel())
      fail("2x/" + name + " and " + name + " differ in transparency");
  }
  for (const QString &id : kPictures)
    checkTransparentPicture(first.filePath(largeName("pictures/" + id + ".png")),
                            largeName("pictures/" + id + ".png"));

  // Same bytes on every run.
  for (const QString &name : all)
    for (const QString &file : {name, largeName(name)}) {
      const QByteArray a = digest(first.filePath(file));
      if (a.isEmpty() || a != digest(second.filePath(file)))
        fail(file + " differs between two runs");
    }

  if (failures == 0) std::printf("painter output: everything in place and repeatable\n");
  return failures == 0 ? 0 : 1;
}
