// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Room descriptions that rooms of more than one region share.
#pragma once

namespace vk::world::texts {

inline constexpr const char *kThick = N_("Esta parte del bosque es bastante espesa.");
inline constexpr const char *kSpider =
    N_("Esta parte del bosque es bastante espesa.¡Aquí hay un pedazo de araña!,y va hacia ti.");
inline constexpr const char *kDenseForest = N_("El bosque es más espeso aquí.");
inline constexpr const char *kInDesert = N_("Estás en un desierto.");
inline constexpr const char *kWarTroll =
    N_("Estás en un desierto.Un troll de guerra te ha visto.El troll de guerra va a por ti.");

} // namespace vk::world::texts
