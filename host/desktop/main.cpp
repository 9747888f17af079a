// Desktop entry point of Glimmer Dash.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: glimmer-dash [--headless] [--frames N] [--screenshot FILE]");
            return 0;
        }
    }
    std::fprintf(stderr, "glimmer-dash: the game is not assembled yet\n");
    return 1;
}
