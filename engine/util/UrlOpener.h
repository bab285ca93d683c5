#pragma once
// Opens a link in the system web browser through SDL_OpenURL (never
// through a shell). Tests replace the opener to see what would be opened.
#include <functional>
#include <string>

namespace vexa {

using UrlOpener = std::function<bool(const std::string& url)>;

// True when the link was handed to the browser.
bool openUrl(const std::string& url);
// Replaces the opener (an empty function restores SDL's) and returns the
// previous one.
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace vexa
