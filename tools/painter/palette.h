// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours of the Mundo de las Tinieblas, shared by every scene so that
// the whole world looks of one piece.
#pragma once

#include <QColor>

namespace art::pal {

// The vault of the underworld that stands in for a sky, and its haze.
inline const QColor vault{24, 26, 44};
inline const QColor haze{66, 86, 92};

// Forest, from far to near.
inline const QColor farTrees{38, 50, 58};
inline const QColor midTrees{22, 30, 32};
inline const QColor midLeaves{26, 38, 34};
inline const QColor nearTrees{8, 11, 11};
inline const QColor earthFar{34, 36, 30};
inline const QColor earthNear{20, 18, 14};
inline const QColor grass{52, 70, 50};
inline const QColor path{88, 74, 58};
inline const QColor firefly{190, 240, 150, 200};

// Caves.
inline const QColor caveRock{96, 82, 70};
inline const QColor caveDeep{10, 8, 8};
inline const QColor fungus{120, 230, 200, 230};

// Town.
inline const QColor townWall{112, 100, 86};
inline const QColor townRoof{92, 52, 42};
inline const QColor plaster{126, 112, 92};
inline const QColor floorboards{84, 60, 40};

// Desert.
inline const QColor sandNear{150, 112, 70};
inline const QColor sandFar{120, 96, 80};
inline const QColor hotSky{90, 56, 46};

} // namespace art::pal
