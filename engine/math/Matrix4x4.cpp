// 4x4 matrix construction, products and the general inverse.
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// Builds 4x4 matrices indexed as m[row][column] and applies them to column vectors, so in a
// product A * B the right-hand matrix acts first. Builders start from the identity or from the
// zero-filled default and overwrite just the entries they need. Determinant and inverse share one
// set of double-precision 2x2 minors and round to float at the end. Points pick up the translation
// column, directions leave it out, and MultiplyPoint alone divides by w.
Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        r.m[i][i] = 1.0f;
    }
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r = identity();
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// The entry formulas hold for unit quaternions, so q is normalized first; a zero q becomes the
// identity. For 90 degrees about y, q is (0, 0.7071, 0, 0.7071), which gives m[0][2] = 1 and
// m[2][0] = -1, so +z turns to +x.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    q = Quaternion::Normalize(q);
    Matrix4x4 r = identity();
    r.m[0][0] = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    r.m[0][1] = 2.0f * (q.x * q.y - q.w * q.z);
    r.m[0][2] = 2.0f * (q.x * q.z + q.w * q.y);
    r.m[1][0] = 2.0f * (q.x * q.y + q.w * q.z);
    r.m[1][1] = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    r.m[1][2] = 2.0f * (q.y * q.z - q.w * q.x);
    r.m[2][0] = 2.0f * (q.x * q.z - q.w * q.y);
    r.m[2][1] = 2.0f * (q.y * q.z + q.w * q.x);
    r.m[2][2] = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    // The default matrix is all zeros, so this corner must be set by hand or every transformed
    // point would end up with w = 0.
    r.m[3][3] = 1.0f;
    return r;
}

// Gives the same result as Translate * Rotate * Scale without two full matrix products.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        // Scaling whole columns puts the scale to the right of the rotation, so it acts along the
        // unrotated axes. Scaling rows would stretch the already rotated result.
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r = identity();
    r.m[0][0] = 2.0f / (right - left);
    r.m[1][1] = 2.0f / (top - bottom);
    r.m[2][2] = -2.0f / (zFar - zNear);
    r.m[0][3] = -(right + left) / (right - left);
    r.m[1][3] = -(top + bottom) / (top - bottom);
    r.m[2][3] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// For a pure rotation this is also the inverse, at far less cost than inverse().
Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] = m[j][i];
        }
    }
    return r;
}

namespace {

// Cofactor expansion in double precision: the 2x2 sub-determinants of the
// top two and bottom two rows.
struct Minors {
    // Both arrays run over the column pairs 01, 02, 03, 12, 13, 23: s for rows 0 and 1, c for rows
    // 2 and 3. So s[i] and c[5 - i] cover complementary columns.
    double s[6];
    double c[6];
};

Minors ComputeMinors(const float (&a)[4][4]) {
    Minors k{};
    // Casting one factor makes the multiplication run in double, so the later subtraction loses
    // less when the two products nearly cancel.
    k.s[0] = double(a[0][0]) * a[1][1] - double(a[1][0]) * a[0][1];
    k.s[1] = double(a[0][0]) * a[1][2] - double(a[1][0]) * a[0][2];
    k.s[2] = double(a[0][0]) * a[1][3] - double(a[1][0]) * a[0][3];
    k.s[3] = double(a[0][1]) * a[1][2] - double(a[1][1]) * a[0][2];
    k.s[4] = double(a[0][1]) * a[1][3] - double(a[1][1]) * a[0][3];
    k.s[5] = double(a[0][2]) * a[1][3] - double(a[1][2]) * a[0][3];
    k.c[5] = double(a[2][2]) * a[3][3] - double(a[3][2]) * a[2][3];
    k.c[4] = double(a[2][1]) * a[3][3] - double(a[3][1]) * a[2][3];
    k.c[3] = double(a[2][1]) * a[3][2] - double(a[3][1]) * a[2][2];
    k.c[2] = double(a[2][0]) * a[3][3] - double(a[3][0]) * a[2][3];
    k.c[1] = double(a[2][0]) * a[3][2] - double(a[3][0]) * a[2][2];
    k.c[0] = double(a[2][0]) * a[3][1] - double(a[3][0]) * a[2][1];
    return k;
}

// Pairs each s minor with the c minor of the other two columns. For a diagonal of 2, 3, 4, 1, s[0]
// = 6 and c[5] = 4 give 24, and the other terms vanish.
double Determinant(const Minors& k) {
    return k.s[0] * k.c[5] - k.s[1] * k.c[4] + k.s[2] * k.c[3] + k.s[3] * k.c[2] - k.s[4] * k.c[1] +
           k.s[5] * k.c[0];
}

}  // namespace

float Matrix4x4::determinant() const {
    return static_cast<float>(Determinant(ComputeMinors(m)));
}

Matrix4x4 Matrix4x4::inverse() const {
    Minors k = ComputeMinors(m);
    double det = Determinant(k);
    // The limit is absolute, so it depends on scale: a uniform scale of 1e-8 has determinant 1e-24
    // and still inverts, while 1e-11 gives 1e-33 and returns zero. The absolute value lets
    // mirroring matrices, whose determinant is negative, through.
    if (std::fabs(det) < 1e-30) {
        return zero();
    }
    double inv = 1.0 / det;
    const auto& a = m;
    Matrix4x4 r;
    // Takes an entry of the adjugate, already transposed, and divides it by the determinant while
    // still in double.
    auto set = [&](int i, int j, double v) { r.m[i][j] = static_cast<float>(v * inv); };
    set(0, 0, a[1][1] * k.c[5] - a[1][2] * k.c[4] + a[1][3] * k.c[3]);
    set(0, 1, -a[0][1] * k.c[5] + a[0][2] * k.c[4] - a[0][3] * k.c[3]);
    set(0, 2, a[3][1] * k.s[5] - a[3][2] * k.s[4] + a[3][3] * k.s[3]);
    set(0, 3, -a[2][1] * k.s[5] + a[2][2] * k.s[4] - a[2][3] * k.s[3]);
    set(1, 0, -a[1][0] * k.c[5] + a[1][2] * k.c[2] - a[1][3] * k.c[1]);
    set(1, 1, a[0][0] * k.c[5] - a[0][2] * k.c[2] + a[0][3] * k.c[1]);
    set(1, 2, -a[3][0] * k.s[5] + a[3][2] * k.s[2] - a[3][3] * k.s[1]);
    set(1, 3, a[2][0] * k.s[5] - a[2][2] * k.s[2] + a[2][3] * k.s[1]);
    set(2, 0, a[1][0] * k.c[4] - a[1][1] * k.c[2] + a[1][3] * k.c[0]);
    set(2, 1, -a[0][0] * k.c[4] + a[0][1] * k.c[2] - a[0][3] * k.c[0]);
    set(2, 2, a[3][0] * k.s[4] - a[3][1] * k.s[2] + a[3][3] * k.s[0]);
    set(2, 3, -a[2][0] * k.s[4] + a[2][1] * k.s[2] - a[2][3] * k.s[0]);
    set(3, 0, -a[1][0] * k.c[3] + a[1][1] * k.c[1] - a[1][2] * k.c[0]);
    set(3, 1, a[0][0] * k.c[3] - a[0][1] * k.c[1] + a[0][2] * k.c[0]);
    set(3, 2, -a[3][0] * k.s[3] + a[3][1] * k.s[1] - a[3][2] * k.s[0]);
    set(3, 3, a[2][0] * k.s[3] - a[2][1] * k.s[1] + a[2][2] * k.s[0]);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // A w of zero means a point at infinity; the undivided xyz then serves as its direction.
    if (r.w == 0.0f) {
        return r.xyz();
    }
    return r.xyz() / r.w;
}

// Agrees with MultiplyPoint when the bottom row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Acts as if w were 0, so translation has no effect. The result is not normalized, and scale
// changes its length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Accumulating in a separate matrix keeps both operands intact, so a = a * b works.
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += m[i][k] * o.m[k][j];
            }
            r.m[i][j] = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
            m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
}

// Compares exactly, unlike the vector types with their tolerance, so matrices reached by different
// arithmetic may differ in the last bit.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (m[i][j] != o.m[i][j]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
