// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readers of the two documents: the introduction's rich text and the
// instructions' plain text.
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "shell/documents.h"

using vk::shell::decodePlainText;
using vk::shell::readRtf;

namespace {
// The formatted runs of a document, one per fragment.
struct Run {
  QString text;
  QTextCharFormat format;
  Qt::Alignment align;
};
QList<Run> runs(const QTextDocument &doc) {
  QList<Run> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      out << Run{it.fragment().text(), it.fragment().charFormat(), b.blockFormat().alignment()};
  return out;
}
} // namespace

class DocumentsTest : public QObject {
  Q_OBJECT

private slots:
  void rtf() {
    const QByteArray in =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\n"
        "{\\colortbl ;\\red0\\green100\\blue0;\\red128\\green0\\blue0;}\n"
        "{\\*\\generator Ejemplo;}\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\fs48 El t\\'edtulo\\par\n"
        "\\pard\\cf0\\b0\\fs24 Normal, \\i cursiva\\i0  y \\ul subrayado\\ulnone .\\par\n"
        "\\cf2 Mu\\u241?eca \\{llaves\\}\\par\n"
        "}";
    QTextDocument doc;
    readRtf(in, doc);
    QCOMPARE(doc.blockCount(), 4); // three paragraphs and the empty last one
    QCOMPARE(doc.begin().text(), QString("El título"));
    QCOMPARE(doc.begin().next().text(), QString("Normal, cursiva y subrayado."));
    QCOMPARE(doc.begin().next().next().text(), QString("Muñeca {llaves}"));

    const QList<Run> r = runs(doc);
    QCOMPARE(r[0].text, QString("El título"));
    QVERIFY(r[0].format.font().bold());
    QCOMPARE(r[0].format.fontPointSize(), 24.0);
    QCOMPARE(r[0].format.foreground().color(), QColor(0, 100, 0));
    QCOMPARE(r[0].align, Qt::AlignHCenter);
    QCOMPARE(r[1].text, QString("Normal, "));
    QVERIFY(!r[1].format.font().bold());
    QCOMPARE(r[1].format.fontPointSize(), 12.0);
    QCOMPARE(r[1].align, Qt::AlignLeft);
    QCOMPARE(r[2].text, QString("cursiva"));
    QVERIFY(r[2].format.fontItalic());
    QCOMPARE(r[4].text, QString("subrayado"));
    QVERIFY(r[4].format.fontUnderline());
    QCOMPARE(r[6].format.foreground().color(), QColor(128, 0, 0));
  }

  // Nothing a broken document holds can hang the reader or show a table's text.
  void brokenRtf() {
    for (const QByteArray &in :
         {QByteArray("{\\rtf1 {\\fonttbl sin cerrar"), QByteArray("{\\rtf1 \\u"),
          QByteArray("{\\rtf1 fin\\'"), QByteArray("{\\rtf1 a}}}} b"), QByteArray()}) {
      QTextDocument doc;
      readRtf(in, doc);
      QVERIFY(!doc.toPlainText().contains("sin cerrar"));
    }
  }

  void plainText() {
    QCOMPARE(decodePlainText("Cami\xc3\xb3n"), QString("Camión"));
    QCOMPARE(decodePlainText("Cami\xf3n \x80"), QString("Camión €")); // Windows-1252
  }
};

QTEST_MAIN(DocumentsTest)
#include "documents.moc"
