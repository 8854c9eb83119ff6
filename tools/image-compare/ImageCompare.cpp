// Compares two PNG pictures of the same size with a tolerance, for the window's screenshot
// tests: a pixel differs when any channel is off by more than the threshold, and the pictures
// match when few enough pixels differ. Exit code 0 for a match, 1 for pictures that differ (the
// figures are printed), 2 when a file cannot be read or the sizes differ.
#include <stb_image.h>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: escape-image-compare REFERENCE ACTUAL [MAX_DIFFERING_SHARE [THRESHOLD]]\n";
    return 2;
  }
  const double maxShare = argc > 3 ? std::atof(argv[3]) : 0.01;
  const int threshold = argc > 4 ? std::atoi(argv[4]) : 48;
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0, n = 0;
  unsigned char* a = stbi_load(argv[1], &w1, &h1, &n, 3);
  unsigned char* b = stbi_load(argv[2], &w2, &h2, &n, 3);
  int code = 2;
  if (!a || !b) {
    std::cerr << "cannot read " << (a ? argv[2] : argv[1]) << '\n';
  } else if (w1 != w2 || h1 != h2) {
    std::cerr << argv[2] << " is " << w2 << "x" << h2 << ", the reference " << w1 << "x" << h1
              << '\n';
  } else {
    long differing = 0;
    double total = 0.0;
    const long pixels = static_cast<long>(w1) * h1;
    for (long i = 0; i < pixels; ++i) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(int(a[i * 3 + c]) - int(b[i * 3 + c]));
        total += d;
        if (d > worst) worst = d;
      }
      if (worst > threshold) ++differing;
    }
    const double share = static_cast<double>(differing) / static_cast<double>(pixels);
    std::cout << argv[2] << ": " << differing << " of " << pixels << " pixels differ ("
              << share * 100.0 << "%, allowed " << maxShare * 100.0 << "%), mean difference "
              << total / (pixels * 3.0) << '\n';
    code = share <= maxShare ? 0 : 1;
  }
  stbi_image_free(a);
  stbi_image_free(b);
  return code;
}
