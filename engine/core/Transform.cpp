// Transform hierarchy and the local/world conversions, with the world matrix
// cached until the transform or one of its ancestors changes.
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Setting what a transform already holds changes nothing a matrix or a layout
// could see; the UI's per-frame passes set most of their values again each
// frame, so such a set must not mark whole subtrees for recomputing. Bits, not
// ==, so a sign of zero or a NaN still counts as a change.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Compares raw bytes, so T must be a plain value type without padding.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

Transform::Transform() {
    isTransform_ = true;
}

Transform::Transform(bool isRectTransform) : Transform() {
    isRectTransform_ = isRectTransform;
}

Transform::~Transform() = default;

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        return;
    }
    // IsChildOf is also true for the object itself, so one test covers both cases. Letting either
    // through would close a loop in the parent chain, and walks such as root() would never end.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        Debug::LogError("[Transform] Cannot parent '" + name() + "' under '" + newParent->name() +
                        "': it is the object itself or one of its descendants");
        return;
    }
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    // Read before the links change, because these values are worked out through the old parent
    // chain.
    if (worldPositionStays) {
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }
    Transform* oldParent = parent_;
    if (oldParent != nullptr) {
        auto& siblings = oldParent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = newParent;
    if (newParent != nullptr) {
        newParent->children_.push_back(this);
    }
    if (worldPositionStays) {
        // Solves for the local values that give the same world placement. Under an unrotated,
        // unscaled parent at x = 4, world x = 10 becomes local x = 6; a world scale of 6 under a
        // parent scale of 2 becomes 3.
        Quaternion parentRotation = newParent ? newParent->rotation() : Quaternion::identity();
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        localPosition_ =
            newParent ? newParent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = Quaternion::Inverse(parentRotation) * worldRotation;
        // On an axis where the parent's scale is 0 no local scale can restore the world one, so
        // the world value is kept rather than dividing by zero.
        auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    // Needed even when the local values stay as they were, since the parent matrix differs. It
    // also keeps descendants of a dirty parent dirty, which MarkDirty relies on. The fields were
    // written directly, so OnLocalPlacementChanged is not called.
    MarkDirty();
    NoteRectsChanged();
    NoteStructureChanged();
    GameObject& object = gameObject();
    // Without a new parent the object stays in its present scene.
    if (newParent != nullptr) {
        object.SetSceneRecursive(newParent->gameObject().scene());
    }
    // The hooks run once links, scene and dirty marks are all in place, so they see the finished
    // hierarchy. The active state is refreshed after them.
    OnParentChanged();
    if (oldParent != nullptr) {
        oldParent->OnChildrenChanged();
    }
    if (newParent != nullptr) {
        newParent->OnChildrenChanged();
    }
    object.RefreshActiveState();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("[Transform] Child index " + std::to_string(index) +
                                " is out of range for '" + name() + "' with " +
                                std::to_string(childCount()) + " children");
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts positions after removal. Moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A. SetAsLastSibling passes 3 here, which is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    NoteStructureChanged();
    parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        // Takes one name off the front: "a/b" gives "a" and leaves "b". Empty names are skipped,
        // so "/a//b" finds the same object as "a/b".
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        // The first child with the name wins and there is no going back: if two children are
        // called "a" and only the second holds "b", "a/b" is not found.
        for (Transform* child : current->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    // An empty path, or one of slashes only, yields null rather than this transform.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void Transform::SetLocalPosition(Vector3 value) {
    if (SameBits(value, localPosition_)) {
        return;
    }
    localPosition_ = value;
    LocalChanged();
}

void Transform::SetLocalRotation(Quaternion value) {
    // Normalized before comparing, because the stored rotation is normalized too.
    const Quaternion normalized = Quaternion::Normalize(value);
    if (SameBits(normalized, localRotation_)) {
        return;
    }
    localRotation_ = normalized;
    LocalChanged();
}

void Transform::SetLocalScale(Vector3 value) {
    if (SameBits(value, localScale_)) {
        return;
    }
    localScale_ = value;
    LocalChanged();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    const Quaternion normalized = Quaternion::Normalize(rotation);
    // Both values are written before the single LocalChanged, so the hook runs once and never sees
    // just one of them updated.
    if (SameBits(position, localPosition_) && SameBits(normalized, localRotation_)) {
        return;
    }
    localPosition_ = position;
    localRotation_ = normalized;
    LocalChanged();
}

Vector3 Transform::position() const {
    return localToWorldMatrix().GetPosition();
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    // Built from the local rotations up the chain rather than taken from the matrix, so scale has
    // no part in it.
    Quaternion result = localRotation_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        result = t->localRotation_ * result;
    }
    return result;
}

void Transform::SetRotation(Quaternion value) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    Vector3 local = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    Quaternion localRotation =
        parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
    SetLocalPositionAndRotation(local, localRotation);
}

Vector3 Transform::lossyScale() const {
    // Every change it depends on (a scale here or above, a new parent) makes
    // the world matrix be worked out again, so its version says when to walk
    // the chain anew.
    localToWorldMatrix();
    if (lossyKnown_ && lossyVersion_ == matrixVersion_) {
        return lossyScale_;
    }
    Vector3 result = localScale_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        // Multiplies axis by axis: a local scale of 3 under a parent scale of 2 gives 6.
        result = Vector3::Scale(t->localScale_, result);
    }
    lossyScale_ = result;
    lossyVersion_ = matrixVersion_;
    lossyKnown_ = true;
    return result;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    // The recursion brings the ancestors up to date first, so a clean transform never sits below a
    // dirty one. Clearing the flag here without doing that would let MarkDirty stop too early and
    // leave stale matrices below.
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
        ++matrixVersion_;
    }
    return localToWorld_;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    return localToWorldMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformDirection(Vector3 d) const {
    return rotation() * d;
}

Vector3 Transform::InverseTransformDirection(Vector3 d) const {
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(Vector3 v) const {
    return localToWorldMatrix().MultiplyVector(v);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

void Transform::CopyPlacementFrom(const Transform& previous) {
    localPosition_ = previous.localPosition_;
    localRotation_ = previous.localRotation_;
    localScale_ = previous.localScale_;
    // Writes the fields directly, so the placement hook is not called; only the cached matrices
    // are marked.
    MarkDirty();
}

std::uint64_t Transform::rectGeneration() const {
    const GameObject* object = gameObject_;
    // Reads 0 until the transform has an object and that object has a world, so it can be called
    // before either is set. The two notes below do nothing in that case.
    return object != nullptr && object->world_ != nullptr ? object->world_->rectGeneration() : 0;
}

void Transform::NoteRectsChanged() const {
    const GameObject* object = gameObject_;
    if (object != nullptr && object->world_ != nullptr) {
        object->world_->NoteRectsChanged();
    }
}

void Transform::NoteStructureChanged() const {
    const GameObject* object = gameObject_;
    if (object != nullptr && object->world_ != nullptr) {
        object->world_->NoteStructureChanged();
    }
}

void Transform::MarkDirty() {
    // A dirty transform always has dirty descendants, so the walk can stop at
    // the first one already marked.
    if (dirty_) {
        return;
    }
    dirty_ = true;
    for (Transform* child : children_) {
        child->MarkDirty();
    }
}

void Transform::LocalChanged() {
    // Marked before the hook runs, so world values read inside it already reflect the new
    // placement.
    MarkDirty();
    OnLocalPlacementChanged();
}

}  // namespace engine
