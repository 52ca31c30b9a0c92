# make demo: set up the machine, build, and render the demo charts into out/.
# make test: set up the machine, build, and run every test.
# make test-sanitize: the same tests built with AddressSanitizer and UBSan.
# make test-clang: the same tests built with clang.
# make gallery: make demo, then one picture of every chart kind into docs/gallery.png.

PACKAGES := cmake ninja-build g++ clang pkg-config dpkg-dev file googletest libgtest-dev libgmock-dev \
	zlib1g-dev libpng-dev libjpeg62-turbo-dev libcairo2-dev libfreetype-dev \
	libfontconfig-dev fonts-liberation2 fonts-dejavu-core fonts-urw-base35 pngcheck libwmf-bin imagemagick \
	poppler-utils libx11-dev libxext-dev libxtst-dev xvfb x11-apps x11-utils
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: deps configure build test test-sanitize test-clang demo gallery clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		if [ "$$(id -u)" = 0 ]; then \
			echo "Installing:" $$missing; \
			apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
		else \
			echo "Missing packages; run as root:"; \
			echo "  apt-get update && apt-get install -y" $$missing; \
			exit 1; \
		fi; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="-DVX_SANITIZE=ON $(CMAKE_FLAGS)"

test-clang:
	CC=clang CXX=clang++ $(MAKE) test BUILD=build-clang

demo: build
	@if [ -x $(BUILD)/tools/vxdemo ]; then \
		$(BUILD)/tools/vxdemo out; \
	else \
		echo "No demo exists yet: the demo host arrives with the chart window."; \
	fi

# One demo chart of each kind, labelled, three to a row.
GALLERY_CHARTS := graph-bars:Graph sgraph-contours:Scientific_Graph pgraph:Polar_Graph \
	pgraph-smith:Smith_Chart pie-3d:Pie_Chart sgraph3d:3D_Surface_Graph

gallery: demo
	@mkdir -p docs
	montage -font DejaVu-Sans -pointsize 15 -background white -geometry +6+6 -tile 3x -depth 8 \
		$(foreach c,$(GALLERY_CHARTS),-label "$(subst _, ,$(word 2,$(subst :, ,$(c))))" out/demo/$(word 1,$(subst :, ,$(c))).png) \
		docs/gallery.png

clean:
	rm -rf build build-sanitize build-clang out
