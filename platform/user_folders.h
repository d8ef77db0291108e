#pragma once
// The user's folders as the freedesktop base directory rules give them. Each
// is read from the environment at every call and ends with "/".

#include <string>

namespace tarnholt {

// $HOME, else the home folder of the user's account entry.
std::string HomeFolder();
// $XDG_CONFIG_HOME, else ~/.config/. A relative value is ignored, as the
// rules ask.
std::string ConfigHomeFolder();
// $XDG_DATA_HOME, else ~/.local/share/.
std::string DataHomeFolder();

}  // namespace tarnholt
