// Placement of a GameObject: local position, rotation and scale relative to
// its parent, the parent/children hierarchy with sibling order, and the
// conversions between local and world space. Every GameObject has exactly
// one, created with it.
//
// Extension point: a derived transform (the UI's RectTransform) subclasses
// Transform and is installed with GameObject::CreateWithTransform<T> or
// GameObject::ReplaceTransform<T>. It sees hierarchy changes through the
// protected On...Changed hooks and may keep writing the local placement
// through the ordinary setters.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // Moves this object under parent (null: to the root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept;
    // otherwise the local values are. Parenting under itself or a descendant
    // is logged as an error and ignored. The object joins the parent's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for a bad index.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a "a/b/c" path of names below this one.
    Transform* Find(std::string_view path) const;
    // True for itself and any descendant of parent.
    bool IsChildOf(const Transform& parent) const;

    // --- local placement ---
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    // --- world placement ---
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // World scale, ignoring skew from rotated non-uniform parents.
    Vector3 lossyScale() const;
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    // Rotation and scale.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    // Whether this is a UI rect transform: the layout asks this of every
    // parent and child each frame, far more cheaply than by cast.
    bool isRectTransform() const { return isRectTransform_; }

    // Moves by a world-space offset.
    void Translate(Vector3 offset) { SetPosition(position() + offset); }
    // Turns by euler degrees in local space.
    void Rotate(Vector3 eulerDegrees) {
        SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
    }

protected:
    explicit Transform(bool isRectTransform);

    // Hooks for derived transforms.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnLocalPlacementChanged() {}
    // Copies the local placement of the transform being replaced; a derived
    // transform may extend this to carry its own fields across.
    virtual void CopyPlacementFrom(const Transform& previous);

    // The world's count of rect changes (World::rectGeneration), and a note
    // that one happened.
    [[nodiscard]] std::uint64_t rectGeneration() const;
    void NoteRectsChanged() const;
    // A note to the world that the hierarchy changed (World::structureGeneration).
    void NoteStructureChanged() const;

public:
    // Counts, on a root, the moves of UI rects below it made from outside
    // their layout before they were ever placed, so a layout pass can tell
    // when a tree needs placing again. A placed rect moved from outside keeps
    // its anchored position in step and needs no pass.
    [[nodiscard]] std::uint32_t movesBelow() const { return movesBelow_; }

protected:
    void NoteMovedBelowRoot() { ++root().movesBelow_; }
    // Grows each time the world matrix is worked out again, so what is
    // measured from it can be kept until it does.
    [[nodiscard]] std::uint32_t matrixVersion() const { return matrixVersion_; }

private:
    friend class GameObject;
    friend class World;

    bool isRectTransform_ = false;

    void MarkDirty();
    void LocalChanged();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 localToWorld_;
    mutable bool dirty_ = true;
    mutable std::uint32_t matrixVersion_ = 0;
    mutable Vector3 lossyScale_;  // kept while matrixVersion_ is lossyVersion_
    mutable std::uint32_t lossyVersion_ = 0;
    mutable bool lossyKnown_ = false;
    std::uint32_t movesBelow_ = 0;
};

}  // namespace engine

#include "engine/core/GameObjectTemplates.inl"
