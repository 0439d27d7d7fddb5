#include "catalog.h"
namespace art {
std::vector<Strip> endingStrips() { return {}; }
std::vector<Picture> monsterPictures() { return {}; }
std::vector<Picture> figurePictures() { return {}; }
std::vector<Picture> objectPictures() { return {}; }
std::vector<Picture> iconPictures() { return {}; }
}
