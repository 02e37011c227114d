// Path requests on one grid: queued on the owner's thread, each searched by
// A* on a thread of its own while it holds the grid's lock, and handed back
// on the owner's thread by ResolveOne (one result delivered and one search
// started per call). Every accepted request is answered exactly once: with
// its path, or with none when there is no path, the grid has been killed or
// the scout is killed or destroyed first. Kill and the destructor stop and
// join the search threads before they answer what is left.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "commons/pathfinding/Heap.h"
#include "commons/pathfinding/IAStarGrid2D.h"
#include "commons/pathfinding/Node.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility::Pathfinding {

template <class T>
class Scout {
public:
    using Path = std::optional<std::vector<engine::Vector3>>;
    using ResultCallback = std::function<void(const Path& path, std::int32_t requesterInstanceId)>;

    // The cells are kept by their coordinates, so a request never holds a node
    // of a grid that may be killed before its search runs.
    struct PathRequest {
        Math::VectorInt2 Start;
        Math::VectorInt2 End;
        ResultCallback Result;
        std::int32_t RequesterInstanceId = 0;
        bool IsAccessInverted = false;
    };

    struct RequestResult {
        std::int32_t instanceId = 0;
        Path path;
        ResultCallback result;
        void Execute() const {
            if (result) {
                result(path, instanceId);
            }
        }
    };

    explicit Scout(std::shared_ptr<IAStarGrid2D<T>> grid) : grid_(std::move(grid)) {}
    Scout(const Scout&) = delete;
    Scout& operator=(const Scout&) = delete;
    ~Scout() {
        try {
            Kill();
        } catch (const std::exception& error) {
            Debug::DebugWrapper::LogError(error.what());
        }
    }

    // False when either end has no node or the target may not be entered
    // with this access. Throws std::logic_error after Kill.
    bool TrySchedulePathMovement(engine::Vector3 from, engine::Vector3 to,
                                 ResultCallback resultCallback, std::int32_t requesterInstanceId,
                                 bool isAccessInverted) {
        if (isKilled_.load(std::memory_order_acquire)) {
            throw std::logic_error("Attempted killed resource utilization.");
        }
        if (!grid_) {
            return false;
        }
        const T* start = grid_->GetNode(from);
        const T* target = grid_->GetNode(to);
        if (start == nullptr || target == nullptr) {
            return false;
        }
        if (!target->IsPassable(isAccessInverted)) {
            return false;
        }
        requestQueue_.push_back(PathRequest{start->Position, target->Position,
                                            std::move(resultCallback), requesterInstanceId,
                                            isAccessInverted});
        return true;
    }

    // Delivers the oldest finished result, then starts the oldest waiting search.
    void ResolveOne() {
        JoinFinishedSearches();
        std::optional<RequestResult> ready;
        {
            const std::lock_guard lock(resultMutex_);
            if (!resultQueue_.empty()) {
                ready = std::move(resultQueue_.front());
                resultQueue_.pop_front();
            }
        }
        if (ready) {
            ready->Execute();
        }
        if (!requestQueue_.empty() && !isKilled_.load(std::memory_order_acquire)) {
            PathRequest request = std::move(requestQueue_.front());
            requestQueue_.pop_front();
            StartSearch(std::move(request));
        }
    }

    // Stops the searches, then answers every finished search with its path
    // and every request not yet searched with none. Later scheduling throws.
    void Kill() {
        if (isKilled_.exchange(true, std::memory_order_acq_rel)) {
            return;
        }
        for (Search& search : searches_) {
            search.thread.join();
        }
        searches_.clear();
        grid_.reset();
        std::deque<RequestResult> results;
        {
            const std::lock_guard lock(resultMutex_);
            results.swap(resultQueue_);
        }
        std::deque<PathRequest> requests;
        requests.swap(requestQueue_);
        for (const RequestResult& result : results) {
            result.Execute();
        }
        for (const PathRequest& request : requests) {
            RequestResult{request.RequesterInstanceId, std::nullopt, request.Result}.Execute();
        }
    }

    bool IsKilled() const { return isKilled_.load(std::memory_order_acquire); }
    std::size_t PendingRequests() const { return requestQueue_.size(); }
    std::size_t RunningSearches() const { return searches_.size(); }
    std::size_t ReadyResults() const {
        const std::lock_guard lock(resultMutex_);
        return resultQueue_.size();
    }

    // Keeps the first point, every point where the x-y step direction changes
    // and the last point.
    static std::vector<engine::Vector3> SmoothPath(const std::vector<engine::Vector3>& points) {
        std::vector<engine::Vector3> result;
        if (points.empty()) {
            return result;
        }
        result.push_back(points[0]);
        float prevX = 0.0f;
        float prevY = 0.0f;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const float dirX = points[i - 1].x - points[i].x;
            const float dirY = points[i - 1].y - points[i].y;
            const float dx = dirX - prevX;
            const float dy = dirY - prevY;
            if (!(dx * dx + dy * dy < 9.9999994e-11f)) {
                result.push_back(points[i]);
            }
            prevX = dirX;
            prevY = dirY;
        }
        const engine::Vector3& last = points.back();
        bool present = false;
        for (const engine::Vector3& p : result) {
            present = present || (p.x == last.x && p.y == last.y && p.z == last.z);
        }
        if (!present) {
            result.push_back(last);
        }
        return result;
    }

    // The A* search on a grid: the world positions from start to target
    // without the start's, empty when they are the same cell, none when there
    // is no path, a cell is gone or the kill flag is raised meanwhile.
    static Path PathFromNodes(IAStarGrid2D<T>& grid, Math::VectorInt2 startCell,
                              Math::VectorInt2 targetCell, bool isAccessInverted,
                              const std::atomic<bool>& isKilled) {
        if (isKilled.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        const std::lock_guard lock(grid.SyncRoot());
        T* start = grid.GetNodeAt(startCell);
        T* target = grid.GetNodeAt(targetCell);
        if (start == nullptr || target == nullptr) {
            return std::nullopt;
        }
        Collections::Heap<T> open(grid.Size());
        // Closed cells by node index: the same set as a list, found in O(1).
        std::vector<std::uint8_t> closed(static_cast<std::size_t>(grid.Size()), 0);
        open.Add(*start);
        while (open.Count() > 0) {
            if (isKilled.load(std::memory_order_acquire)) {
                return std::nullopt;
            }
            T& current = open.PopFirst();
            closed[static_cast<std::size_t>(grid.CoordToIndex(current.Position))] = 1;
            if (&current == target) {
                std::vector<engine::Vector3> path;
                for (const Node* node = target; node != start; node = node->Parent) {
                    path.push_back(node->WorldPosition);
                }
                return std::vector<engine::Vector3>(path.rbegin(), path.rend());
            }
            for (T* neighbour : grid.GetAdjacentNodes(&current, false)) {
                if (neighbour == nullptr || !neighbour->IsPassable(isAccessInverted) ||
                    closed[static_cast<std::size_t>(grid.CoordToIndex(neighbour->Position))]) {
                    continue;
                }
                if (isKilled.load(std::memory_order_acquire)) {
                    return std::nullopt;
                }
                const std::int32_t cost = current.GCost + grid.GetDistanceWeight(current, *neighbour);
                const bool inOpen = open.Contains(*neighbour);
                if (cost < neighbour->GCost || !inOpen) {
                    neighbour->GCost = cost;
                    neighbour->HCost = grid.GetDistanceWeight(*neighbour, *target);
                    neighbour->Parent = &current;
                    if (inOpen) {
                        open.UpdateItem(*neighbour);
                    } else {
                        open.Add(*neighbour);
                    }
                }
            }
        }
        return std::nullopt;
    }

private:
    struct Search {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void StartSearch(PathRequest request) {
        auto done = std::make_shared<std::atomic<bool>>(false);
        // The thread keeps the grid alive on its own, whatever the owner does.
        std::shared_ptr<IAStarGrid2D<T>> grid = grid_;
        std::thread thread([this, grid, done, request = std::move(request)]() mutable {
            ProcessRequest(grid, std::move(request));
            done->store(true, std::memory_order_release);
        });
        searches_.push_back(Search{std::move(thread), std::move(done)});
    }

    void ProcessRequest(const std::shared_ptr<IAStarGrid2D<T>>& grid, PathRequest request) {
        Path path;
        try {
            if (grid) {
                path = PathFromNodes(*grid, request.Start, request.End, request.IsAccessInverted,
                                     isKilled_);
            }
        } catch (const std::exception&) {
            // A failed search is answered as no path rather than ending the process.
            path.reset();
        }
        const std::lock_guard lock(resultMutex_);
        resultQueue_.push_back(
            RequestResult{request.RequesterInstanceId, std::move(path), std::move(request.Result)});
    }

    void JoinFinishedSearches() {
        std::erase_if(searches_, [](Search& search) {
            if (!search.done->load(std::memory_order_acquire)) {
                return false;
            }
            search.thread.join();
            return true;
        });
    }

    std::shared_ptr<IAStarGrid2D<T>> grid_;
    std::atomic<bool> isKilled_{false};
    std::deque<PathRequest> requestQueue_;
    mutable std::mutex resultMutex_;
    std::deque<RequestResult> resultQueue_;
    std::vector<Search> searches_;
};

}  // namespace korvel::Commons::Utility::Pathfinding
