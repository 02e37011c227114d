// The bookstore scene's objects.
#include "game/Metagame/Blueprint/BookstoreScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/AnimatorAnimationHandler.h"
#include "commons/metagame/blueprint/CustomizationOptionData.h"
#include "commons/metagame/blueprint/ItemController.h"
#include "commons/metagame/blueprint/ItemSlotController.h"
#include "commons/metagame/blueprint/MaterialChanger.h"
#include "commons/metagame/blueprint/MeshChanger.h"
#include "commons/metagame/blueprint/ObjectActivatorEditModeController.h"
#include "commons/metagame/blueprint/SceneDescriptor.h"
#include "commons/metagame/blueprint/SectionController.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/render/TiltedBoxRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/Metagame/Blueprint/BookstoreDrawer.h"
#include "game/Metagame/Blueprint/BookstoreTouchReceiver.h"
#include "game/Metagame/Bookstore/Scene/SectionWorkbench.h"
#include "game/Metagame/Roaming/RoamingCharacterBuilder.h"

namespace korvel::Plovets::Metagame::Blueprint {

namespace Plugin = korvel::Commons::MetaGame::Blueprint;

namespace {

// A box of the given size standing on its local origin (its base at y 0).
std::shared_ptr<engine::Mesh> BoxMesh(engine::Vector3 size) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Box";
    const float hx = size.x / 2.0f;
    const float hz = size.z / 2.0f;
    // The corner number's bits pick the side: bit 0 is x, bit 1 is y and bit 2 is z. Corner 5
    // (binary 101) is therefore at +hx, y 0, +hz. The index list below relies on this numbering.
    for (int corner = 0; corner < 8; ++corner) {
        mesh->vertices.emplace_back((corner & 1) != 0 ? hx : -hx, (corner & 2) != 0 ? size.y : 0.0f,
                                    (corner & 4) != 0 ? hz : -hz);
    }
    mesh->SetSubMeshCount(1);
    // Two triangles a face, in the order back (-z), front (+z), bottom, top, left (-x), right
    // (+x). In each one the cross product of its first two edges points out of the box, so a
    // reordered triple would turn its face inward.
    mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5},
                       0);
    mesh->RecalculateNormals();
    return mesh;
}

// Makes a new material on each call, so boxes of equal colour still don't share one.
std::shared_ptr<const engine::Material> MaterialOf(std::string name, engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->name = std::move(name);
    material->color = color;
    return material;
}

// One flat-shaded box under `parent`.
engine::GameObject& Box(const std::string& name, engine::Transform& parent, engine::Vector3 offset,
                        engine::Vector3 size, engine::Color color) {
    // The offset places the middle of the box's base, since BoxMesh starts at y 0: an offset of y
    // 0.42 and a height of 0.08 fill 0.42 to 0.50.
    auto& box = engine::GameObject::Create(name, &parent);
    box.transform().SetLocalPosition(offset);
    box.AddComponent<engine::MeshFilter>().SetMesh(BoxMesh(size));
    box.AddComponent<engine::MeshRenderer>().SetSharedMaterials({MaterialOf(name, color)});
    return box;
}

// The item pops up from a small size, overshooting a little, then settles. The entry's first
// frame is the moment of the placement: the observer's effect and haptic go with it.
void AddEntryAnimation(engine::GameObject& item, Plugin::ItemController& controller,
                       ItemPlacementObserver& observer) {
    auto& animator = item.AddComponent<engine::Animator>();
    animator.AddState({"Hidden", 0.0f, false, "", {}});
    // The animation state keeps this callback, so it holds a handle and looks the observer up when
    // it plays, rather than trusting a plain reference.
    engine::Handle<ItemPlacementObserver> placed = &observer;
    // Shared, so that copies of the callback see one flag. The flag limits the notice to one for
    // each start: repeated samples at t 0 stay quiet, and a sample past 0 arms it again for a
    // replay.
    auto atStart = std::make_shared<bool>(false);
    animator.AddState({BookstoreScene::EntryClip, BookstoreScene::EntrySeconds, false, "Placed",
                       [placed, atStart](engine::GameObject& object, float t) {
                           const bool starting = t <= 0.0f;
                           if (starting && !*atStart) {
                               if (auto* live = placed.Get())
                                   live->OnItemPlaced();
                           }
                           *atStart = starting;
                           // An ease-out that runs past its end and comes back. At t 0 the eased
                           // value is 0 and the scale 0.3; at t 0.5 they are about 1.088 and 1.06;
                           // at t 1 both are exactly 1. The peak, near t 0.58, is a scale of about
                           // 1.07.
                           const float overshoot = 1.70158f;
                           const float p = t - 1.0f;
                           const float eased = 1.0f + p * p * ((overshoot + 1.0f) * p + overshoot);
                           const float scale = 0.3f + 0.7f * eased;
                           object.transform().SetLocalScale({scale, scale, scale});
                       }});
    // Sets full size outright, because the "Complete" trigger can lead here without the entry
    // having played to its end.
    animator.AddState({"Placed", 0.0f, false, "", [](engine::GameObject& object, float) {
                           object.transform().SetLocalScale(engine::Vector3::one());
                       }});
    animator.SetDefaultState("Hidden");
    animator.AddTransition("Enter", "", BookstoreScene::EntryClip);
    animator.AddTransition("Complete", "", "Placed");
    animator.AddTransition("Reset", "", "Hidden");
    // The handler drives the animator by name alone, so its three triggers and its clip name must
    // match the transitions and the state added above.
    auto& entry = item.AddComponent<Plugin::AnimatorAnimationHandler>();
    entry.id = "Entry";
    entry.executeTrigger = "Enter";
    entry.completionTrigger = "Complete";
    entry.resetTrigger = "Reset";
    entry.clipName = BookstoreScene::EntryClip;
    entry.SetAnimator(&animator);
    controller.EntryAnimation = &entry;
}

// Builds the item as one box per part, then one look per option. Parts, receivers, materials and
// meshes all run in the same part order, and that shared index is what pairs a look's material or
// mesh with its box.
Plugin::ItemController& BuildItem(const LayoutItem& authored, engine::Transform& parent,
                                  const BookstoreScene::Services& services) {
    auto& item = engine::GameObject::Create("Item " + authored.id, &parent);
    auto& controller = item.AddComponent<Plugin::ItemController>();
    auto& observer = item.AddComponent<ItemPlacementObserver>(services.placement);
    observer.itemType = authored.big ? ItemPlacementObserver::ItemType::Big
                                     : ItemPlacementObserver::ItemType::Small;
    auto data = std::make_shared<Plugin::ItemData>();
    data->id = authored.id;
    data->itemClass = authored.itemClass;
    controller.ItemData = data;

    auto receivers = std::make_shared<Plugin::CustomizationReceivers>();
    // The boxes start in the first option's colours, or white when the item has no options.
    // Indexing the colours by part needs one colour for each part, which the layout loader checks.
    const auto& first = authored.options.empty() ? nullptr : &authored.options.front();
    for (std::size_t p = 0; p < authored.parts.size(); ++p) {
        const auto& part = authored.parts[p];
        auto& box = Box(part.name, item.transform(), engine::Vector3(part.offset), engine::Vector3(part.size),
                        first != nullptr ? first->colours[p] : engine::Color::white());
        receivers->Renderers.push_back({box.GetComponent<engine::MeshRenderer>(), 0});
        receivers->Filters.emplace_back(box.GetComponent<engine::MeshFilter>());
    }
    // Becomes true as soon as one option brings its own sizes; only then is a mesh handler added
    // after the loop.
    bool changesShape = false;
    for (const auto& option : authored.options) {
        auto look = std::make_shared<Plugin::CustomizationOptionData>();
        look->name = option.name;
        look->uiRepresentation = option.picture;
        if (option.unlock)
            look->UnlockData = *option.unlock;
        for (std::size_t p = 0; p < authored.parts.size(); ++p) {
            look->Materials.push_back(MaterialOf(authored.id + "/" + option.name + "/" +
                                                     authored.parts[p].name,
                                                 option.colours[p]));
            // An option without sizes gets meshes of the authored part sizes. Switching to it from
            // an option that changes the shape thus restores the normal shape instead of keeping
            // the previous one.
            const LayoutPoint& size =
                option.sizes ? (*option.sizes)[p] : authored.parts[p].size;
            look->Meshes.push_back(BoxMesh(engine::Vector3(size)));
        }
        changesShape = changesShape || option.sizes.has_value();
        controller.CustomizationOptions.push_back(std::move(look));
    }
    controller.CustomizationReceivers = receivers;
    controller.CustomizationHandlers.push_back(std::make_shared<Plugin::MaterialChanger>());
    // Items whose options differ only in colour get the material handler alone, and their meshes
    // stay as built.
    if (changesShape) {
        controller.CustomizationHandlers.push_back(std::make_shared<Plugin::MeshChanger>());
    }
    AddEntryAnimation(item, controller, observer);
    return controller;
}

Plugin::ItemSlotController& BuildSlot(const LayoutSlot& authored, const BookstoreLayout& layout,
                                      engine::Transform& parent,
                                      const BookstoreScene::Services& services) {
    auto& slot = engine::GameObject::Create("Slot " + authored.guid, &parent);
    slot.transform().SetLocalPosition(engine::Vector3(authored.position));
    slot.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, authored.turn, 0.0f));
    auto& controller = slot.AddComponent<Plugin::ItemSlotController>();
    // Dereferenced without a check: the slot must name an item of this layout, as the loader
    // demands. A layout put together by other means has to keep the same rule.
    const LayoutItem& item = *layout.FindItem(authored.item);
    controller.guid = authored.guid;
    controller.itemClass = item.itemClass;
    controller.availableCustomizationOptions = authored.options;
    controller.Root = &slot.transform();

    // Above the item's tallest part: where the option choice and focus attach.
    float height = 0.0f;
    // The side of a square, centred on the slot, that covers all parts. Twice the offset plus the
    // size reaches the part's far edge on both sides: offset 0.3 and size 0.4 give 1.0, whose
    // half, 0.5, is where that part ends.
    float footprint = 0.0f;
    for (const auto& part : item.parts) {
        height = std::max(height, part.offset.y + part.size.y);
        footprint = std::max({footprint, std::abs(part.offset.x) * 2.0f + part.size.x,
                              std::abs(part.offset.z) * 2.0f + part.size.z});
    }
    auto& attach = engine::GameObject::Create("Attach", &slot.transform());
    attach.transform().SetLocalPosition({0.0f, height + 0.3f, 0.0f});
    controller.uiAttachmentTarget = &attach.transform();

    auto& edit = slot.AddComponent<Plugin::ObjectActivatorEditModeController>();
    auto& collider = slot.AddComponent<engine::BoxCollider>();
    collider.SetSize({footprint, height, footprint});
    // The collider is placed by its centre, unlike the boxes, so half the height puts its bottom
    // on the slot's floor.
    collider.SetCenter({0.0f, height / 2.0f, 0.0f});
    // The collider and the highlight both start switched off and are handed to the edit-mode
    // controller.
    collider.SetEnabled(false);
    edit.touchCollider = &collider;
    // A thin plate that sticks out 0.1 past the footprint on each side, so that a rim stays
    // visible around the item.
    auto& highlight = Box("Highlight", slot.transform(), {0.0f, 0.0f, 0.0f},
                          {footprint + 0.2f, 0.04f, footprint + 0.2f},
                          engine::Color(1.0f, 0.85f, 0.3f, 0.8f));
    highlight.SetActive(false);
    edit.objectToActivate = &highlight;
    controller.EditModeController = &edit;

    // The item is a child of the slot and so takes on its position and turn; BuildItem sets
    // neither.
    controller.ExistingItem = &BuildItem(item, slot.transform(), services);
    return controller;
}

// The workbench in a corner of the section being built: a top on four legs with a saw on it.
void BuildWorkbench(engine::Transform& scaffold, engine::Vector3 sectionSize, engine::Color wood,
                    const BookstoreScene::Services& services) {
    auto& bench = engine::GameObject::Create("Workbench", &scaffold);
    // Offsets are fractions of the section's size, measured from the middle of its floor. In a
    // section 10 wide and 6 deep the bench stands at x -3, z 1.2.
    bench.transform().SetLocalPosition({-0.3f * sectionSize.x, 0.0f, 0.2f * sectionSize.z});
    const engine::Vector3 top(0.9f, 0.08f, 0.45f);
    const float legHeight = 0.42f;
    Box("Top", bench.transform(), {0.0f, legHeight, 0.0f}, top, wood);
    for (int corner = 0; corner < 4; ++corner) {
        // Legs are pulled in to stay under the top: x is 0.5 * (0.9 - 0.08) = 0.41, and with half
        // a leg's width the outer side is at 0.44, just inside the top's edge at 0.45.
        const float x = ((corner & 1) != 0 ? 0.5f : -0.5f) * (top.x - 0.08f);
        const float z = ((corner & 2) != 0 ? 0.5f : -0.5f) * (top.z - 0.08f);
        Box("Leg", bench.transform(), {x, 0.0f, z}, {0.06f, legHeight, 0.06f}, wood);
    }
    // Rests on the bench's upper surface, at 0.42 + 0.08 = 0.50.
    Box("Saw", bench.transform(), {0.15f, legHeight + top.y, 0.0f}, {0.4f, 0.03f, 0.12f},
        engine::Color(0.72f, 0.74f, 0.78f, 1.0f));
    bench.AddComponent<SectionWorkbench>(services.itemCountToHideWorkbench, services.tasks);
}

// Builds the section's looks as separate child objects and hands each to the controller. None of
// them is switched off here, so which ones show is not decided by this function.
Plugin::SectionController& BuildSection(const LayoutSection& authored,
                                        const BookstoreLayout& layout, engine::Transform& parent,
                                        const BookstoreScene::Services& services) {
    auto& section = engine::GameObject::Create("Section " + authored.id, &parent);
    section.transform().SetLocalPosition(engine::Vector3(authored.origin));
    auto& controller = section.AddComponent<Plugin::SectionController>();
    auto data = std::make_shared<Plugin::SectionData>();
    // The id, not the display name, goes into `name`: Build compares it with a character's section
    // to find the room to stand in.
    data->name = authored.id;
    data->displayName = authored.displayName;
    controller.sectionData = data;

    const engine::Vector3 size = engine::Vector3(authored.size);
    // The room: its floor, back wall and fittings, shown from the opening on.
    auto& room = engine::GameObject::Create("Ground", &section.transform());
    Box("Floor", room.transform(), {0.0f, 0.0f, 0.0f}, {size.x, 0.1f, size.z}, authored.floor);
    // Set back by half its own thickness, so its front face meets the floor's rear edge. With a
    // depth of 6 the centre is at z -3.06 and the wall fills -3.12 to -3.
    Box("BackWall", room.transform(), {0.0f, 0.0f, -0.5f * size.z - 0.06f},
        {size.x, size.y, 0.12f}, authored.walls);
    for (const auto& decor : authored.room) {
        Box(decor.name, room.transform(), engine::Vector3(decor.offset), engine::Vector3(decor.size),
            decor.colour);
    }
    controller.ground = &room;
    // The same volume as the floor slab: centred at y 0.05 with a height of 0.1, it spans 0 to
    // 0.1.
    auto& limits = section.AddComponent<engine::BoxCollider>();
    limits.SetSize({size.x, 0.1f, size.z});
    limits.SetCenter({0.0f, 0.05f, 0.0f});
    controller.PlatformLimits = &limits;
    auto& covered = Box("Covered", section.transform(), {0.0f, 0.0f, 0.0f},
                        {size.x, 0.6f, size.z}, authored.covered);
    // Children of the covered block, so they appear and disappear with it.
    for (const auto& decor : authored.locked) {
        Box(decor.name, covered.transform(), engine::Vector3(decor.offset),
            engine::Vector3(decor.size), decor.colour);
    }
    controller.lockedSection = &covered;

    auto& scaffold = engine::GameObject::Create("UnderConstruction", &section.transform());
    const float postHeight = size.y;
    for (int corner = 0; corner < 4; ++corner) {
        // Posts stand 0.1 in from the floor's edges. For a width of 10 they are at x -4.9 and 4.9,
        // and they start at y 0.1, on top of the floor slab.
        const float x = ((corner & 1) != 0 ? 0.5f : -0.5f) * (size.x - 0.2f);
        const float z = ((corner & 2) != 0 ? 0.5f : -0.5f) * (size.z - 0.2f);
        Box("Post", scaffold.transform(), {x, 0.1f, z}, {0.15f, postHeight, 0.15f},
            authored.scaffold);
    }
    // Lies across the two rear posts: they start at 0.1, so their tops are at postHeight + 0.1.
    Box("Beam", scaffold.transform(), {0.0f, postHeight + 0.1f, -0.5f * (size.z - 0.2f)},
        {size.x, 0.12f, 0.15f}, authored.scaffold);
    BuildWorkbench(scaffold.transform(), size, authored.scaffold, services);
    controller.underConstruction = &scaffold;

    // What a finished section adds.
    auto& finish = engine::GameObject::Create("Unlocked", &section.transform());
    for (const auto& decor : authored.finish) {
        Box(decor.name, finish.transform(), engine::Vector3(decor.offset),
            engine::Vector3(decor.size), decor.colour);
    }
    controller.unlocked = &finish;

    // Slots hang from the section itself and not from one of its looks, so switching a look on or
    // off leaves the items alone. Their order in the controller is the layout's.
    for (const auto& slot : authored.slots) {
        controller.itemSlots.emplace_back(&BuildSlot(slot, layout, section.transform(), services));
    }
    return controller;
}

}  // namespace

engine::GameObject& BookstoreScene::AddBox(const std::string& name, engine::Transform& parent,
                                           engine::Vector3 offset, engine::Vector3 size,
                                           engine::Color color) {
    return Box(name, parent, offset, size, color);
}

// Default services carry no task system, and the workbench limit stays at its default of 5.
void BookstoreScene::Build(const BookstoreLayout& layout, const Roaming::RoamingCharacters* characters) {
    Build(layout, characters, Services{});
}

void BookstoreScene::Build(const BookstoreLayout& layout,
                           const Roaming::RoamingCharacters* characters, const Services& services) {
    // Everything hangs from this one root. Sections come before the characters, who need a
    // finished room as parent, and the camera and drawer exist before the touch receiver that is
    // given both.
    auto& root = engine::GameObject::Create("Bookstore");
    auto& rig = engine::GameObject::Create("BookstoreCamera", &root.transform());
    auto& camera = rig.AddComponent<BookstoreCamera>();
    auto& descriptor = root.AddComponent<Plugin::SceneDescriptor>();
    descriptor.BlueprintBlueprintCamera = &camera;
    descriptor.settings.CameraSettings = layout.camera.moves;
    for (const auto& section : layout.sections) {
        descriptor.SectionControllers.emplace_back(
            &BuildSection(section, layout, root.transform(), services));
    }
    // The camera is given the first section's origin, or zero for a layout without sections, where
    // BordersOf also returns its default borders.
    camera.Configure(layout.camera, BordersOf(layout),
                     layout.sections.empty() ? engine::Vector3::zero()
                                             : engine::Vector3(layout.sections.front().origin));
    // Each character is matched to a section by id. One that names no built section is left out
    // without an error.
    if (characters != nullptr) {
        for (const auto& character : characters->characters) {
            for (const auto& section : descriptor.SectionControllers) {
                if (section->sectionData && section->sectionData->name == character.section &&
                    section->ground.Get() != nullptr) {
                    // In the room: seen only once the section is open.
                    Roaming::RoamingCharacterBuilder::Build(character, section->ground->transform());
                }
            }
        }
    }

    auto& drawer = root.AddComponent<BookstoreDrawer>();
    drawer.camera = &camera;
    drawer.renderer = &root.AddComponent<engine::TiltedBoxRenderer>();

    // Under every panel: what no panel takes goes to the camera.
    auto& canvas = engine::UiFactory::CreateCanvas("BookstoreTouch", {720.0f, 1280.0f}, 1.0f,
                                                   TouchSortingOrder, &root.transform());
    // Fully transparent and created with no size of its own; the stretch below makes it fill the
    // canvas, which it must do to catch presses anywhere.
    auto& catcher = engine::UiFactory::CreateImage("TouchReceiver", canvas.transform(), {0.0f, 0.0f},
                                                   engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    engine::UiFactory::RectOf(catcher.gameObject()).Stretch();
    auto& receiver = catcher.gameObject().AddComponent<BookstoreTouchReceiver>();
    receiver.controller = &camera;
    receiver.drawer = &drawer;
}

BookstoreCamera::Borders BookstoreScene::BordersOf(const BookstoreLayout& layout) {
    BookstoreCamera::Borders borders;
    if (layout.sections.empty()) {
        return borders;
    }
    // Start values beyond any real coordinate, so the first section replaces all four. Taking the
    // minimum and maximum also makes the result independent of the sections' order.
    borders.minX = borders.minZ = 1e30f;
    borders.maxX = borders.maxZ = -1e30f;
    for (const auto& section : layout.sections) {
        // In x the section's middle counts, in z its front and back edges. Sections at x 0 and 12,
        // both 6 deep at z 0, with a margin of 2, give x -2 to 14 and z -3 to 3.
        borders.minX = std::min(borders.minX, section.origin.x);
        borders.maxX = std::max(borders.maxX, section.origin.x);
        borders.minZ = std::min(borders.minZ, section.origin.z - section.size.z / 2.0f);
        borders.maxZ = std::max(borders.maxZ, section.origin.z + section.size.z / 2.0f);
    }
    // Widens x only; z stays at the floors' edges.
    const float margin = layout.camera.borderMargin;
    borders.minX -= margin;
    borders.maxX += margin;
    return borders;
}

}  // namespace korvel::Plovets::Metagame::Blueprint
