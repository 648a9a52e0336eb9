// platform_math_bits write <folder>: writes what the platform's math
// functions, and the code built on them, give for fixed pseudo-random inputs.
// platform_math_bits compare <folder> <folder>: counts, per function, the
// inputs whose results differ between two builds' folders, and the largest
// difference in units in the last place: of the component itself, and of
// the result's largest component (a point's or an axis' scale).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "LimitFunctions.h"
#include "MorphCurve.h"
#include "ge_math.h"

namespace {

// Every case draws from a fresh Inputs, so both builds see the same inputs per case. Compare
// divides a file's value count by this to get values per input.
constexpr int kInputs = 200000;

// The same numbers on every target: splitmix64.
class Inputs {
 public:
  // The top 53 bits times 2^-53 give a fraction in [0, 1), which is mapped to [low, high). For
  // example, Next() >> 11 equal to 2^52 gives 0.5, the midpoint. UniformReal does the same with
  // the top 24 bits, matching a float's significand.
  double Uniform(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }
  Real UniformReal(Real low, Real high) { return low + (high - low) * static_cast<Real>(Next() >> 40) * 0x1p-24f; }
  Vector UniformVector(Real low, Real high) {
    // x and y are drawn in separate statements because argument evaluation order is unspecified in
    // C++. Drawing all three inside the constructor call could give different vectors on different
    // compilers; cases below name all but the last draw for the same reason.
    const Real x = UniformReal(low, high), y = UniformReal(low, high);
    return Vector(x, y, UniformReal(low, high));
  }

 private:
  std::uint64_t Next() {
    // state_ starts at 1 in each Inputs, so each new Inputs repeats the same sequence.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_ = 1;
};

// One function under test: its results for one input, as floats or doubles.
struct Case {
  const char* name;
  // isFloat selects float precision in Ordered and LastPlace. The results themselves are always
  // stored as doubles.
  bool isFloat;
  // Appends the case's values for one input. The count per input must be fixed, because Compare
  // slices the file by that width.
  void (*results)(Inputs&, std::vector<double>&);
};

// Components are appended as x, y, z, which is the order Compare walks them in.
void Append(std::vector<double>& out, const Vector& v) { out.insert(out.end(), {v.x, v.y, v.z}); }

const Case kCases[] = {
    {"acosf", true, [](Inputs& in, std::vector<double>& out) { out.push_back(std::acos(in.UniformReal(0.0f, 1.0f))); }},
    {"sin", false, [](Inputs& in, std::vector<double>& out) { out.push_back(std::sin(in.Uniform(-2 * PI, 2 * PI))); }},
    {"cos", false, [](Inputs& in, std::vector<double>& out) { out.push_back(std::cos(in.Uniform(-2 * PI, 2 * PI))); }},
    {"atan2", false,
     [](Inputs& in, std::vector<double>& out) {
       const double y = in.Uniform(-1.0, 1.0);
       out.push_back(std::atan2(y, in.Uniform(-1.0, 1.0)));
     }},
    {"shortened-handle curve point", true,
     [](Inputs& in, std::vector<double>& out) {
       const Vector p0 = in.UniformVector(-10.0f, 10.0f), p1 = in.UniformVector(-10.0f, 10.0f);
       const Vector p2 = in.UniformVector(-10.0f, 10.0f), p3 = in.UniformVector(-10.0f, 10.0f);
       Append(out, CurvePoint(p0, p1, p2, p3, in.UniformReal(0.0f, 1.0f), 1.0f, 1));
     }},
    {"eased weight", true,
     [](Inputs& in, std::vector<double>& out) {
       const Real t = in.UniformReal(0.0f, 1.0f), amount = in.UniformReal(0.0f, 100.0f);
       // Adding 1 to the truncated draw in [0, 3.99) yields an integer from 1 to 4; for example,
       // 2.7 becomes 1 + 2 = 3.
       out.push_back(EaseWeight(t, 1 + static_cast<LONG>(in.UniformReal(0.0f, 3.99f)), amount));
     }},
    {"sine soft limit", true,
     [](Inputs& in, std::vector<double>& out) {
       const Real value = in.UniformReal(-10.0f, 10.0f), low = in.UniformReal(-10.0f, 0.0f);
       out.push_back(SoftLimit(value, low, in.UniformReal(0.0f, 10.0f), SOFTLIMIT_SINE, 0.0f));
     }},
    {"rotation to matrix", true,
     [](Inputs& in, std::vector<double>& out) {
       const Matrix m = HPBToMatrix(in.UniformVector(static_cast<Real>(-PI), static_cast<Real>(PI)));
       // Nine values per input: the v1, v2 and v3 axes in turn.
       for (const Vector& axis : {m.v1, m.v2, m.v3}) Append(out, axis);
     }},
    {"matrix to rotation", true,
     [](Inputs& in, std::vector<double>& out) {
       const Vector x = in.UniformVector(-1.0f, 1.0f), y = in.UniformVector(-1.0f, 1.0f);
       Append(out, MatrixToHPB(Matrix(Vector(), x, y, in.UniformVector(-1.0f, 1.0f))));
     }},
};

std::string FileOf(const std::string& folder, const Case& c) { return folder + "/" + c.name + ".bin"; }

bool Write(const std::string& folder) {
  for (const Case& c : kCases) {
    Inputs inputs;
    std::vector<double> results;
    for (int i = 0; i < kInputs; ++i) c.results(inputs, results);
    // Raw native doubles are written, so two folders are only comparable if both targets share the
    // same byte order and double layout. A file that fails to open also ends in !file and returns
    // false.
    std::ofstream file(FileOf(folder, c), std::ios::binary);
    file.write(reinterpret_cast<const char*>(results.data()),
               static_cast<std::streamsize>(results.size() * sizeof(double)));
    if (!file) return false;
  }
  return true;
}

std::vector<double> Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  // Opening at the end (ate) makes tellg the file size. The integer division drops any trailing
  // partial value.
  std::vector<double> values(static_cast<std::size_t>(file.tellg()) / sizeof(double));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(double)));
  return values;
}

// Bits ordered as the numbers are, so that neighbours differ by one.
std::int64_t Ordered(double value, bool isFloat) {
  // Sign-magnitude bits are mapped onto one signed line: negatives become minus their magnitude.
  // This makes +0.0 and -0.0 both 0, and 1.0f (0x3F800000) is one step from the next float up. The
  // smallest positive and smallest negative values are two steps apart.
  if (isFloat) {
    const float f = static_cast<float>(value);
    std::int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    // A double holding a float result converts back to that float exactly.
    return bits < 0 ? -static_cast<std::int64_t>(bits & 0x7FFFFFFF) : bits;
  }
  std::int64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits < 0 ? -(bits & 0x7FFFFFFFFFFFFFFF) : bits;
}

// The spacing of the numbers around value, in the result's precision.
double LastPlace(double value, bool isFloat) {
  if (isFloat) {
    const float f = std::fabs(static_cast<float>(value));
    // This is the gap from |value| to the next number up. For float 1.0 it is 2^-23.
    return std::nextafter(f, INFINITY) - f;
  }
  return std::nextafter(std::fabs(value), INFINITY) - std::fabs(value);
}

bool Compare(const std::string& a, const std::string& b) {
  std::printf("%-30s %8s %8s %7s %9s %9s\n", "function", "inputs", "differ", "%", "max ulps", "of scale");
  for (const Case& c : kCases) {
    const std::vector<double> first = Read(FileOf(a, c)), second = Read(FileOf(b, c));
    if (first.empty() || first.size() != second.size()) return false;
    // width is the number of values per input. For example, rotation to matrix writes 1,800,000
    // values / 200000 = 9.
    const std::size_t width = first.size() / kInputs;
    int differing = 0;
    std::int64_t maxUlps = 0;
    double maxOfScale = 0.0;
    for (std::size_t input = 0; input < kInputs; ++input) {
      // scale is the first build's largest component magnitude, and difference is the largest
      // absolute component difference for this input. A one-ulp change in a component of 0.001
      // next to one of 100 counts as 1 ulp but only about 0.00002 of scale.
      double scale = 0.0, difference = 0.0;
      for (std::size_t k = input * width; k < (input + 1) * width; ++k) {
        const std::int64_t ulps = std::llabs(Ordered(first[k], c.isFloat) - Ordered(second[k], c.isFloat));
        if (ulps > maxUlps) maxUlps = ulps;
        scale = std::fmax(scale, std::fabs(first[k]));
        difference = std::fmax(difference, std::fabs(first[k] - second[k]));
      }
      // An input counts once however many of its components differ.
      differing += difference != 0.0;
      maxOfScale = std::fmax(maxOfScale, difference / LastPlace(scale, c.isFloat));
    }
    std::printf("%-30s %8d %8d %7.2f %9lld %9.2f\n", c.name, kInputs, differing, 100.0 * differing / kInputs,
                static_cast<long long>(maxUlps), maxOfScale);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 0 means success, 1 means a write or compare failed, and 2 means the usage was wrong.
  if (argc == 3 && std::strcmp(argv[1], "write") == 0) return Write(argv[2]) ? 0 : 1;
  if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2], argv[3]) ? 0 : 1;
  std::fprintf(stderr, "usage: platform_math_bits write <folder> | compare <folder> <folder>\n");
  return 2;
}
