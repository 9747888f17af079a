# The two commands: `make play` runs the game, `make test` runs the whole test suite.
# Both install what is missing, configure and build first.
BUILD  ?= build
ASAN   ?= build-asan
JOBS   ?= $(shell nproc)
ARGS   ?=
CMAKE_FLAGS ?=

.PHONY: all deps build asan play test test-fast bench fuzz soak format clean verify-levels level-sheet web web-deps web-test screens tilesets install package

all: build

deps:
	@sh scripts/install-deps

$(BUILD)/build.ninja:
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

$(ASAN)/build.ninja:
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGD_SANITIZE=ON \
		-DGD_BUILD_ASSETS=OFF -DGD_BUILD_BENCH=OFF -DGD_ASSET_DIR=$(CURDIR)/$(BUILD)/assets $(CMAKE_FLAGS) >/dev/null

build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

asan: build $(ASAN)/build.ninja
	@cmake --build $(ASAN) -j $(JOBS)

play: build
	./$(BUILD)/glimmer-dash $(ARGS)

# The game, its assets, desktop entry, icons, AppStream file and man page under PREFIX
# (bin/, share/...); DESTDIR is honoured. The installed binary finds its assets by itself.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX) --strip

# A .deb of the same tree (prefix /usr): $(BUILD)/package/glimmer-dash_<version>_<arch>.deb,
# to install with `apt install ./$(BUILD)/package/glimmer-dash_*.deb`.
package: build
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls $(CURDIR)/$(BUILD)/package/glimmer-dash_*.deb

# Normal build first, then the same suite under ASan+UBSan (a leak or UB report fails it).
test: asan
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The browser build: $(WEB)/page is a static page (index.html, .js, .wasm, .data). The libraries
# are built once from Debian's sources into ~/.cache (scripts/build-web-deps); the assets are the
# desktop build's.
WEB ?= build-web
web-deps:
	@sh scripts/install-web-deps

web: deps web-deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) --target gd_assets
	@prefix=$$(JOBS=$(JOBS) sh scripts/build-web-deps | tail -1) && \
		NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DGD_WEB_DEPS="$$prefix" -DGD_BUILD_ASSETS=OFF -DGD_ASSET_DIR=$(CURDIR)/$(BUILD)/assets >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB) -j $(JOBS)
	@echo "web: $(WEB)/page (serve it, e.g. python3 -m http.server -b 127.0.0.1 -d $(WEB)/page 8000)"

# The page played by touch in headless Chromium: level 1 won, the win kept across a reload.
web-test: web
	@/usr/bin/python3 host/web/test/page_test.py --page $(WEB)/page --out $(WEB)/test

# Every screen at every phone shape in every language as PNGs in $(BUILD)/screens, with one
# contact sheet per language; the layout problems the check finds are printed as it goes.
screens: build
	@rm -rf $(BUILD)/screens && mkdir -p $(BUILD)/screens
	@GD_SCREENS_DIR=$(CURDIR)/$(BUILD)/screens ctest --test-dir $(BUILD) -R ScreenMatrixTest -j $(JOBS) \
		--output-on-failure >$(BUILD)/screens/check.log 2>&1 || true
	@grep -h '^layout: .*screens still known' $(BUILD)/screens/check.log || true
	@/usr/bin/python3 tools/screens/contact_sheets.py $(BUILD)/screens

# Plays every level with the real game until a winning route is found; keeps the routes as
# replays for the tests and the par times in the level table.
verify-levels: build
	./$(BUILD)/tools/levels/gd_verify_levels --assets $(BUILD)/assets --out tests/fixtures/replays \
		--summary tests/fixtures/replays/verified.txt --jobs $(JOBS) $(LEVELS)
	python3 tools/levels/build_levels.py

# The tileset images as the asset build draws them, copied beside their .tsx in assets/maps so that
# Tiled shows the tiles; gd_test_assets fails while a committed copy is stale.
tilesets: build
	cp $(BUILD)/assets/maps/*_tileset.png assets/maps/

# One PNG per theme in build/level-sheets: every level (or LEVELS="a b") with its winning route,
# the monsters' paths and its difficulty figure.
level-sheet: build
	@rm -rf $(BUILD)/level-sheets/entries && mkdir -p $(BUILD)/level-sheets/entries
	@./$(BUILD)/tools/levels/gd_verify_levels --assets $(BUILD)/assets --sheet $(BUILD)/level-sheets/entries \
		--jobs $(JOBS) $(LEVELS) | tee $(BUILD)/level-sheets/table.txt
	@/usr/bin/python3 tools/levels/level_sheet.py $(BUILD)/level-sheets/entries $(BUILD)/level-sheets

# The engine benchmarks, then the game's at 768 x 1366 with the ten-level memory run, and one table.
bench: build
	./$(BUILD)/bench/gd_bench
	@echo "game benchmarks (about two minutes)..."
	@./$(BUILD)/bench/game/gd_bench_game --benchmark_out=$(BUILD)/bench/game.json \
		--benchmark_out_format=json >$(BUILD)/bench/game.log 2>&1 || { tail -20 $(BUILD)/bench/game.log; exit 1; }
	@grep -E '^BM_.*_(median|cv) ' $(BUILD)/bench/game.log
	@/usr/bin/time -v ./$(BUILD)/bench/game/gd_bench_game --ten-levels tests/fixtures/replays \
		>$(BUILD)/bench/ten-levels.log 2>&1 || { tail -20 $(BUILD)/bench/ten-levels.log; exit 1; }
	@echo "level tool benchmarks..."
	@./$(BUILD)/bench/levels/gd_bench_levels --benchmark_out=$(BUILD)/bench/levels.json \
		--benchmark_out_format=json >$(BUILD)/bench/levels.log 2>&1 || { tail -20 $(BUILD)/bench/levels.log; exit 1; }
	@rm -rf $(BUILD)/bench/verify && mkdir -p $(BUILD)/bench/verify
	@/usr/bin/time -f "verify_all_seconds %e" ./$(BUILD)/tools/levels/gd_verify_levels --assets $(BUILD)/assets \
		--out $(BUILD)/bench/verify --jobs $(JOBS) 1 60 >$(BUILD)/bench/verify.log 2>&1 || { tail -20 $(BUILD)/bench/verify.log; exit 1; }
	@python3 bench/summary.py $(BUILD)/bench/game.json $(BUILD)/bench/ten-levels.log \
		$(BUILD)/bench/levels.json $(BUILD)/bench/verify.log

# libFuzzer targets built with clang, FUZZ_SECONDS (default 60) each, seeded with the real assets.
FUZZ ?= build-fuzz
$(FUZZ)/build.ninja:
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGD_FUZZ=ON \
		-DGD_BUILD_TESTS=OFF -DGD_BUILD_BENCH=OFF -DGD_BUILD_ASSETS=OFF -DGD_ASSET_DIR=$(CURDIR)/$(BUILD)/assets >/dev/null

fuzz: build $(FUZZ)/build.ninja
	@cmake --build $(FUZZ) -j $(JOBS)
	@FUZZ_DIR=$(FUZZ) ASSETS=$(BUILD)/assets sh scripts/fuzz

# Every level's winning route in turn under ASan for SOAK_SECONDS (default 600).
soak: asan
	@ASAN_DIR=$(ASAN) sh scripts/soak

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN) $(WEB)
