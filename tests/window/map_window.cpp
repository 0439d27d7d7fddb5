// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The map window: opened from the game screen's menu and F7, it draws the
// rooms visited on their levels, marks the player's room and the monsters
// still alive, and follows the player while it is open.
#include <QComboBox>
#include <QDir>
#include <QMainWindow>
#include <QTest>

#include "core/game_screen_elements.h"
#include "shell/canvas.h"
#include "shell/map_window.h"
#include "support.h"

using namespace vk;
using vk::test::Program;

class MapWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> p;
  void go(int exit) {
    QVERIFY(p->game().click(W::GameScreen, exit));
    p->settle();
  }
  const world::map::Cell *cell(int room) {
    for (const auto &c : p->shell->mapWindow()->view().cells)
      if (c.room == room) return &c;
    return nullptr;
  }

private slots:
  void init() {
    p = std::make_unique<Program>();
    QVERIFY(p->startNewGame());
  }
  void cleanup() { p.reset(); }

  void drawsTheWalkAndFollowsThePlayer() {
    // The rope hangs down the well of room 5, and the monster below is dead.
    p->game().st.cuerda = 2;
    p->game().st.salaestado[187] = 1;
    for (int exit : {el::ExitNorth, el::ExitNorth, el::ExitLeft, el::ExitRight, el::ExitDown})
      go(exit); // 2, 5, 7, 5, 187
    QCOMPARE(p->game().st.sala, int16_t{187});
    QTest::keyClick(p->widget<QWidget>(W::GameScreen, el::CommandBox), Qt::Key_F7);
    auto *map = p->shell->mapWindow();
    QVERIFY(map && map->isVisible());
    // Room 187 lies a level below the rest, and the map shows the player's level.
    QVERIFY(cell(187) && cell(187)->current);
    QCOMPARE(map->level(), cell(5)->place.level - 1);
    auto *levels = map->findChild<QComboBox *>("nivel");
    QCOMPARE(levels->count(), 2);
    // The map is as big as the game screen is drawn: 640 by 520 at its scale.
    const double scale = shell::canvasScale(p->widget<QWidget>(W::GameScreen, el::Description));
    QVERIFY(qAbs(map->width() - 640 * scale) <= 1);
    QVERIFY(qAbs(map->font().pointSizeF() - QApplication::font().pointSizeF() * scale) < 0.1);

    // Up again and north to the bat: the map follows the player up.
    go(el::ExitUp);
    go(el::ExitNorth);
    QCOMPARE(p->game().st.sala, int16_t{6});
    QCOMPARE(map->level(), cell(5)->place.level);
    QCOMPARE(map->view().cells.size(), size_t{6}); // 0 2 5 7 187 6
    QVERIFY(cell(6)->current && cell(6)->monster); // the bat is alive
    QVERIFY(!cell(5)->current && !cell(5)->monster);
    QVERIFY(!cell(187)->monster);
    QVERIFY(!cell(4));
    // North is up: 2 is drawn above 0, 7 left of 5.
    QVERIFY(cell(2)->place.y < cell(0)->place.y);
    QVERIFY(cell(7)->place.x < cell(5)->place.x);
    QVERIFY(!cell(0)->description.empty());
    auto *canvas = map->canvas();
    for (int i = 0; i < static_cast<int>(map->view().cells.size()); ++i)
      if (map->view().cells[i].place.level == map->level())
        QCOMPARE(canvas->cellAt(canvas->cellRect(i).center()), i);
    if (const QByteArray dir = qgetenv("VELMAROK_SHOT_DIR"); !dir.isEmpty())
      QVERIFY(map->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("mapa.png")));

    // The player flips to the level below.
    map->setLevel(cell(187)->place.level);
    QCOMPARE(map->level(), cell(187)->place.level);

    // A picture of the whole world's ground level, to look at.
    if (const QByteArray dir = qgetenv("VELMAROK_SHOT_DIR"); !dir.isEmpty()) {
      for (const world::GraphRow &row : world::roomGraph())
        p->game().st.visitedRooms.insert(row.room);
      map->refresh(true);
      map->zoom(-2);
      map->resize(1400, 1000);
      QVERIFY(map->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("mapa-mundo.png")));
    }
  }

  // Opening the map changes nothing of the game.
  void openingChangesNothing() {
    const std::string answer = p->game().answer();
    QVERIFY(p->game().click(W::GameScreen, el::MapItem));
    QVERIFY(p->shell->mapWindow()->isVisible());
    QCOMPARE(p->game().answer(), answer);
    QCOMPARE(p->game().ui.topWindow(), W::GameScreen);
    // Escape closes it.
    QTest::keyClick(p->shell->mapWindow(), Qt::Key_Escape);
    QVERIFY(!p->shell->mapWindow()->isVisible());
  }
};

QTEST_MAIN(MapWindowTest)
#include "map_window.moc"
