# Front door for building, playing, testing and benchmarking the game.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DLEAPLING_WERROR=ON
endif

.PHONY: all deps configure build play test bench trials demo sanitize fuzz clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	$(BUILD_DIR)/leapling

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

# Long runs of the real program that print their figures (docs/robustness.md); not
# part of `make test`.
trials: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target trials
	trials/run-trials $(BUILD_DIR)

demo: build
	mkdir -p $(BUILD_DIR)/demo
	$(BUILD_DIR)/leapling --headless --scene Demo --frames 180 \
		--screenshot $(BUILD_DIR)/demo/screenshot.png --report $(BUILD_DIR)/demo/report.json

sanitize: deps
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLEAPLING_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

# Each fuzz harness runs for FUZZ_SECONDS, starting from the shipped files of its kind;
# crashes are written to build-fuzz/findings/.
FUZZ_SECONDS ?= 60
fuzz:
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DLEAPLING_FUZZ=ON -DLEAPLING_TOOLS=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_harnesses
	FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run-fuzzers build-fuzz

clean:
	rm -rf $(BUILD_DIR)
