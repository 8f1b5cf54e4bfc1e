#include "memhost/MeshIndex.h"

#include <algorithm>
#include <string>

#include "memhost/HostDb.h"

namespace Memhost {

bool MeshIndex::CatchUp(HostDb& db, Key fem) {
    bool added = false;
    if (!built_ || revision_ != db.Revision()) {
        // Collectors may have been added: list the blocks again in collector order, keeping how
        // far each known one is indexed.
        std::unordered_map<const ElementBlock*, Indexed> known;
        known.reserve(blocks_.size());
        for (const Indexed& indexed : blocks_) {
            known.emplace(indexed.block, indexed);
        }
        std::vector<Indexed> blocks;
        for (Key mesh : db.Entity(fem).Children("meshCollectors")) {
            for (Key key : db.Entity(mesh).Children("elementCollectors")) {
                const ElementBlock* block = db.Entity(key).elements.get();
                if (block == nullptr) {
                    continue;
                }
                const auto found = known.find(block);
                blocks.push_back(found != known.end() ? found->second : Indexed{block, 0, 0});
            }
        }
        added = blocks.size() != blocks_.size();
        blocks_ = std::move(blocks);
        revision_ = db.Revision();
        built_ = true;
    }
    // With few blocks an element is looked up in each block's own index, and the id map stays
    // empty; it is filled only for a mesh of many collectors.
    const bool mapped = blocks_.size() > kDirectBlocks;
    for (Indexed& indexed : blocks_) {
        const ElementBlock& block = *indexed.block;
        if (indexed.count < block.Size()) {
            indexed.count = block.Size();
            added = true;
        }
        for (; mapped && indexed.mapped < block.Size(); ++indexed.mapped) {
            elements_.emplace(block.At(indexed.mapped).id,
                              std::make_pair(indexed.block, indexed.mapped));
        }
    }
    if (added) {
        nodesCurrent_ = false;
    }
    return added;
}

bool MeshIndex::FindElement(HostDb& db, Key fem, int id, ElementView& element) {
    CatchUp(db, fem);
    if (blocks_.size() <= kDirectBlocks) {
        for (const Indexed& indexed : blocks_) {
            const std::size_t position = indexed.block->IndexOf(id);
            if (position != ElementBlock::kNone) {
                element = indexed.block->At(position);
                return true;
            }
        }
        return false;
    }
    const auto found = elements_.find(id);
    if (found == elements_.end()) {
        return false;
    }
    element = found->second.first->At(found->second.second);
    return true;
}

const std::vector<Key>& MeshIndex::NodeCollectors(HostDb& db, Key fem) {
    static const std::vector<Key> kNone;
    if (nodeCollectors_ == nullptr || nodeCollectorsRevision_ != db.Revision()) {
        // The list lives in the FEM's record, whose address the store keeps; a FEM without one
        // yet is asked again next time.
        static const std::string kNodeCollectors = "nodeCollectors";
        const auto& children = db.Entity(fem).children;
        const auto found = children.find(kNodeCollectors);
        nodeCollectors_ = found != children.end() ? &found->second : nullptr;
        nodeCollectorsRevision_ = db.Revision();
    }
    return nodeCollectors_ != nullptr ? *nodeCollectors_ : kNone;
}

const std::vector<int>& MeshIndex::ElementsOfNode(HostDb& db, Key fem, int node) {
    CatchUp(db, fem);
    if (!nodesCurrent_) {
        nodes_.clear();
        for (const Indexed& indexed : blocks_) {
            const ElementBlock& block = *indexed.block;
            for (std::size_t position = 0; position < block.Size(); ++position) {
                const ElementView element = block.At(position);
                for (int used : element) {
                    std::vector<int>& users = nodes_[used];
                    // An element that names a node twice is listed once.
                    if (users.empty() || users.back() != element.id) {
                        users.push_back(element.id);
                    }
                }
            }
        }
        nodesCurrent_ = true;
    }
    static const std::vector<int> kNone;
    const auto found = nodes_.find(node);
    return found != nodes_.end() ? found->second : kNone;
}

}  // namespace Memhost
