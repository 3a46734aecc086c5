// What Windows itself says of the program's windows, for the checks that play the program under
// Wine: for every line read, one line per visible top-level window that Qt made (its window class
// begins with "Qt"), then an empty line:
//   TITLE<TAB>outer left top width height<TAB>client left top width height<TAB>dpi<TAB>close box
// in the screen's pixels, the close box as left top width height (0 0 0 0 without one). TITLE is
// UTF-8. Ends at the end of its input.
#include <cstdio>
#include <string>
#include <windows.h>

namespace {

std::string utf8(const wchar_t *text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), size, nullptr, nullptr);
    converted.resize(converted.size() - 1);
    return converted;
}

bool answersClose(HWND window, LONG x, LONG y) {
    return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE;
}

// The close box as the window itself tells where it is: a point near the top right corner where
// it answers a hit test with HTCLOSE, sought every third pixel (a close box is larger), then the
// points that answer so across and down from it. Each hit test is a round trip to Wine's server.
RECT closeBox(HWND window, const RECT &outer) {
    const LONG left = outer.right - 90 > outer.left ? outer.right - 90 : outer.left;
    const LONG bottom = outer.top + 60 < outer.bottom ? outer.top + 60 : outer.bottom;
    for (LONG y = outer.top; y < bottom; y += 3) {
        for (LONG x = outer.right - 1; x >= left; x -= 3) {
            if (!answersClose(window, x, y))
                continue;
            RECT box{x, y, x + 1, y + 1};
            while (box.left > left && answersClose(window, box.left - 1, y))
                --box.left;
            while (box.right < outer.right && answersClose(window, box.right, y))
                ++box.right;
            while (box.top > outer.top && answersClose(window, x, box.top - 1))
                --box.top;
            while (box.bottom < bottom && answersClose(window, x, box.bottom))
                ++box.bottom;
            return box;
        }
    }
    return RECT{};
}

BOOL CALLBACK report(HWND window, LPARAM) {
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    if (!IsWindowVisible(window) || std::wstring(className).rfind(L"Qt", 0) != 0)
        return TRUE;
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const RECT close = closeBox(window, outer);
    std::printf("%s\t%ld %ld %ld %ld\t%ld %ld %ld %ld\t%u\t%ld %ld %ld %ld\n", utf8(title).c_str(),
                outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, origin.x,
                origin.y, client.right, client.bottom, GetDpiForWindow(window), close.left,
                close.top, close.right - close.left, close.bottom - close.top);
    return TRUE;
}

} // namespace

int main() {
    // Every length in the screen's own pixels, whatever the screen's density.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        EnumWindows(report, 0);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
