#include "platform/render/draw_merger.h"

#include <algorithm>
#include <bit>
#include <map>

#include "platform/base/normal_matrix.h"
#include "platform/render/picture_key.h"

namespace bauble {
namespace {

// The shader keeps a merged face only for the side that its mark names: what two draws, one culling each
// side, would have shown.
constexpr std::string_view PICKS_FACES = "PICKS_FACES";
constexpr float FAR_FACES = 0, NEAR_FACES = 1;

// The indices that the item draws, as the GPU would take them.
std::span<const uint32_t> IndicesOf(const DrawItem& item) {
    const MeshData& data = item.mesh->Data();
    if (item.submesh < 0 || item.submesh >= item.mesh->SubmeshCount() || item.firstIndex < 0) return {};
    const std::vector<uint32_t>& all = data.submeshes[item.submesh];
    if (item.firstIndex >= std::ssize(all)) return {};
    const size_t available = all.size() - size_t(item.firstIndex);
    const size_t count = item.indexCount == DrawItem::ALL_INDICES
                             ? available
                             : std::min(size_t(std::max(item.indexCount, 0)), available);
    return std::span(all).subspan(size_t(item.firstIndex), count - count % 3);
}

// Which streams a mesh fills, since merged meshes must fill all or none of each.
auto Streams(const MeshData& data) {
    return std::array{data.normals.empty(), data.tangents.empty(), data.uv.empty(), data.uv2.empty(),
                      data.colors.empty()};
}

// Orders a mesh with its place, matrices by their bits.
struct PlaceOrder {
    bool operator()(const std::pair<const Mesh*, Mat4>& a, const std::pair<const Mesh*, Mat4>& b) const {
        if (a.first != b.first) return std::less<>()(a.first, b.first);
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                const auto x = std::bit_cast<uint32_t>(a.second[column][row]);
                const auto y = std::bit_cast<uint32_t>(b.second[column][row]);
                if (x != y) return x < y;
            }
        }
        return false;
    }
};

// Written with depth, and hiding what it covers, as the opaque queue draws.
bool IsOpaque(const Material& material) {
    return material.queue < RenderQueue::OVERLAY && material.blend == Blend::Opaque && material.depthTest &&
           material.depthWrite;
}

}  // namespace

bool DrawMerger::CanMerge(const DrawItem& item, int mostVertices) {
    return item.mesh && item.material && item.mesh->VertexCount() <= mostVertices && !IndicesOf(item).empty();
}

bool DrawMerger::CanFollow(const DrawItem& first, const DrawItem& next) {
    return next.material == first.material && next.texture == first.texture &&
           next.scissor == first.scissor && next.sortOrder == first.sortOrder &&
           Streams(next.mesh->Data()) == Streams(first.mesh->Data());
}

void DrawMerger::Reset() {
    materialsUsed = 0;
    ++pass;
    for (auto entry = kept.begin(); entry != kept.end();) {
        if (pass - entry->second.lastPass <= KEPT_PASSES) {
            ++entry;
            continue;
        }
        if (spare.size() < MOST_SPARE) spare.push_back(std::move(entry->second.mesh));
        entry = kept.erase(entry);
    }
}

const Mesh* DrawMerger::keptMesh(std::span<const DrawItem* const> run, char kind, Mesh*& made) {
    KeyWriter key;
    key.Add(kind);
    for (const DrawItem* item : run) key.AddPlace(*item);
    std::string madeOf = key.Take();
    if (const auto found = kept.find(madeOf); found != kept.end()) {
        found->second.lastPass = pass;
        found->second.isReused = true;
        return found->second.mesh.get();
    }
    // What moves is merged anew in every pass, into the mesh that it last had, so that its old shapes do not
    // pile up; what stood still for a pass keeps its mesh for longer.
    std::unique_ptr<Mesh> mesh;
    const auto passing = std::ranges::find_if(
        kept, [&](const auto& entry) { return !entry.second.isReused && entry.second.lastPass != pass; });
    if (passing != kept.end()) {
        mesh = std::move(passing->second.mesh);
        kept.erase(passing);
    } else if (!spare.empty()) {
        mesh = std::move(spare.back());
        spare.pop_back();
    } else {
        mesh = std::make_unique<Mesh>();
    }
    made = mesh.get();
    kept.emplace(std::move(madeOf), Kept{std::move(mesh), pass, false});
    MeshData& data = made->Edit();
    data.vertices.clear();
    data.normals.clear();
    data.tangents.clear();
    data.uv.clear();
    data.uv2.clear();
    data.colors.clear();
    data.submeshes.resize(1);
    data.submeshes[0].clear();
    return nullptr;
}

void DrawMerger::Append(MeshData& merged, const DrawItem& item, float face) {
    const MeshData& data = item.mesh->Data();
    const Mat4& matrix = item.matrix;
    const glm::mat3 turn(matrix), normalTurn = NormalMatrix(matrix);
    const auto first = static_cast<uint32_t>(merged.vertices.size());
    for (Vec3 vertex : data.vertices) merged.vertices.emplace_back(matrix * Vec4(vertex, 1));
    for (Vec3 normal : data.normals) merged.normals.push_back(normalTurn * normal);
    for (Vec4 tangent : data.tangents) merged.tangents.emplace_back(turn * Vec3(tangent), tangent.w);
    merged.uv.insert(merged.uv.end(), data.uv.begin(), data.uv.end());
    merged.colors.insert(merged.colors.end(), data.colors.begin(), data.colors.end());
    if (face >= 0) {
        merged.uv2.insert(merged.uv2.end(), data.vertices.size(), Vec2(face, 0));
    } else {
        merged.uv2.insert(merged.uv2.end(), data.uv2.begin(), data.uv2.end());
    }
    // A mirrored mesh's triangles turn the other way round once in the world.
    const bool isMirrored = glm::determinant(turn) < 0;
    const std::span<const uint32_t> indices = IndicesOf(item);
    std::vector<uint32_t>& out = merged.submeshes[0];
    for (size_t i = 0; i < indices.size(); i += 3) {
        out.push_back(first + indices[i]);
        out.push_back(first + indices[isMirrored ? i + 2 : i + 1]);
        out.push_back(first + indices[isMirrored ? i + 1 : i + 2]);
    }
}

DrawItem DrawMerger::merged(std::span<const DrawItem* const> run) {
    const DrawItem& first = *run.front();
    const bool picksFaces = first.material->cull == Cull::BackThenFront;
    Mesh* made = nullptr;
    const Mesh* mesh = keptMesh(run, picksFaces ? 'F' : 'M', made);
    if (!mesh) {
        MeshData& data = made->Edit();
        for (const DrawItem* item : run) {
            if (picksFaces) {
                Append(data, *item, FAR_FACES);
                Append(data, *item, NEAR_FACES);
            } else {
                Append(data, *item, -1);
            }
        }
        mesh = made;
    }
    const Material* material = first.material;
    if (picksFaces) {
        if (materialsUsed == materials.size()) materials.push_back(std::make_unique<Material>());
        Material& picking = *materials[materialsUsed++];
        picking = *first.material;
        picking.cull = Cull::None;
        picking.EnableKeyword(std::string(PICKS_FACES));
        material = &picking;
    }
    return {.mesh = mesh,
            .material = material,
            .texture = first.texture,
            .sortOrder = first.sortOrder,
            .scissor = first.scissor};
}

DrawList DrawMerger::MergeRuns(std::span<const DrawItem* const> items) {
    // A mesh that a second material draws over, in the same place, must keep the depths that the GPU gives
    // it, or the second would lose pixels to the first.
    std::map<std::pair<const Mesh*, Mat4>, int, PlaceOrder> drawsAt;
    for (const DrawItem* item : items) ++drawsAt[{item->mesh, item->matrix}];
    const auto mergeable = [&](const DrawItem& item) {
        return item.material->mergesRuns && CanMerge(item, MOST_VERTICES) &&
               drawsAt[{item.mesh, item.matrix}] == 1;
    };
    DrawList drawn;
    drawn.reserve(items.size());
    std::vector<bool> taken(items.size());
    std::vector<const DrawItem*> run;
    for (size_t start = 0; start < items.size(); ++start) {
        if (taken[start]) continue;
        const DrawItem& first = *items[start];
        run.assign(1, &first);
        if (mergeable(first)) {
            // What is opaque shows the same in any order, so all of its order's items join the first; the
            // others only while they follow one another.
            const bool isOpaque = IsOpaque(*first.material);
            for (size_t next = start + 1; next < items.size(); ++next) {
                const DrawItem& item = *items[next];
                const bool joins = !taken[next] && mergeable(item) && CanFollow(first, item);
                if (joins) {
                    run.push_back(&item);
                    taken[next] = true;
                } else if (!isOpaque || item.sortOrder != first.sortOrder) {
                    break;
                }
            }
        }
        drawn.push_back(run.size() > 1 ? merged(run) : first);
    }
    return drawn;
}

DrawList DrawMerger::MergeAll(const DrawList& items) {
    DrawList drawn;
    std::map<const Material*, std::vector<const DrawItem*>> runs;
    for (const DrawItem& item : items) {
        if (CanMerge(item, MOST_DEPTH_VERTICES) && !item.scissor && !item.texture) {
            runs[item.material].push_back(&item);
        } else {
            drawn.push_back(item);
        }
    }
    for (const auto& [material, run] : runs) {
        if (run.size() == 1) {
            drawn.push_back(*run.front());
            continue;
        }
        Mesh* made = nullptr;
        const Mesh* mesh = keptMesh(run, 'D', made);
        if (!mesh) {
            // Depth needs the places alone.
            MeshData& data = made->Edit();
            for (const DrawItem* item : run) {
                const auto first = static_cast<uint32_t>(data.vertices.size());
                for (Vec3 vertex : item->mesh->Data().vertices)
                    data.vertices.emplace_back(item->matrix * Vec4(vertex, 1));
                for (uint32_t index : IndicesOf(*item)) data.submeshes[0].push_back(first + index);
            }
            mesh = made;
        }
        drawn.push_back({.mesh = mesh, .material = material});
    }
    return drawn;
}

}  // namespace bauble
