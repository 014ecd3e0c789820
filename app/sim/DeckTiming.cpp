#include "sim/DeckTiming.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <tuple>

#include "economy/DepotInfo.h"
#include "economy/FlyInfo.h"
#include "economy/LandStripInfo.h"
#include "scene/PlaneProxy.h"
#include "scene/WorkerProxy.h"

namespace sim {

namespace {

using engine::Vec3;
using Frame = std::int64_t;

constexpr float kFrame = 1.0f / 60.0f;
constexpr Frame kNever = std::numeric_limits<Frame>::max();
// The agents' own constants.
constexpr float kPlaneSpeed = PlaneProxy::defaultSpeed, kPlaneBoostSpeed = PlaneProxy::boostSpeed;
constexpr float kLandingSpeed = PlaneProxy::LANDING_SPEED;
constexpr float kCreateDuration = LandStripInfo::CREATE_SECONDS;
constexpr float kCountDuration = FlyInfo::COUNT_SECONDS, kCountBoost = FlyInfo::SPEED_BOOST_MUL;
constexpr float kProduceDuration = DepotInfo::PRODUCE_SECONDS;
constexpr float kTakeDuration = DepotInfo::TAKE_SECONDS;
constexpr int kDepotMax = DepotInfo::MAX_COUNT;
constexpr float kSubmitInterval = WorkerProxy::SUBMIT_INTERVAL;
constexpr float kStopDistance = WorkerProxy::STOP_DISTANCE;
constexpr float kWorkerBoost = WorkerProxy::BOOST_SPEED_MUL;

// Frames until a per-frame timer that adds `perFrame` reaches `threshold` (the game's float
// accumulators: a timer may need one frame more than the division says).
Frame FramesToReach(float threshold, float perFrame) {
    if (perFrame <= 0) return kNever;
    float sum = 0;
    Frame frames = 0;
    while (sum < threshold) {
        sum += perFrame;
        ++frames;
    }
    return frames;
}

// A tween or a walk of `seconds` ends on the first frame at or after it.
Frame FramesFor(double seconds) {
    return std::max<Frame>(1, static_cast<Frame>(std::ceil(seconds * 60.0 - 1e-6)));
}

Frame WalkFrames(const Vec3& from, const Vec3& to, float speed) {
    return FramesFor(static_cast<double>(glm::length(to - from)) / speed);
}

enum class PlanePhase {
    Landing,
    MoveLine,
    WaitLine,
    WaitPlace,
    ToOut,
    Taxi,
    WaitStuff,
    ToReady,
    Countdown
};
enum class WorkerPhase { WaitPlane, MoveToGet, WaitGet, Get, MoveToSubmit, Submit, MoveBack };
enum Item { Oil = 0, Missile = 1 };

struct Plane {
    int strip = 0;
    PlanePhase phase = PlanePhase::Landing;
    Frame end = kNever;
    Vec3 from{0}, to{0};
    Frame moveStart = 0;
    int fly = -1;
    int want[2] = {0, 0}, got[2] = {0, 0}, promised[2] = {0, 0};
    bool Covered(int item) const { return got[item] + promised[item] >= want[item]; }
};

// The draws of a plane's wants, as the plane makes them: the kind (missiles only, or oil), the
// oil's size, whether missiles come with the oil, the missiles' size. Each of the 16 outcomes is
// equally likely; a strip takes them from a shuffled bag of all 16, so that a measurement of a few
// hundred planes already sees them in their true shares.
constexpr int kWantOutcomes = 16;
// A measurement looks at its departures this often (a minute of frames).
constexpr Frame kMeasureChunk = 3600;

struct StripState {
    DeckSetup::Strip setup;
    DeckLayout::Strip place;
    int count = 0;  // planes made and not yet dispatched
    Frame createNeed = 0, createProgress = 0, createAt = kNever;
    std::vector<int> queue;  // planes by queue slot
    long departures = 0;
    Frame firstDeparture = kNever;
    int wants[kWantOutcomes] = {};
    int wantsLeft = 0;
};

struct FlywayState {
    DeckSetup::Flyway setup;
    DeckLayout::Flyway place;
    bool inUse = false;
};

struct Worker {
    int index = 0;
    WorkerPhase phase = WorkerPhase::WaitPlane;
    Vec3 pos{0}, from{0}, to{0};
    Frame walkStart = 0, end = kNever;
    int plane = -1, item = Oil, getCount = 0, carried = 0;
    // Items handed over one by one and counted at once, when the last of them is handed.
    int handing = 0;
};

// A depot's stock is worked out when it is read: its production needs no event of its own
// unless a worker waits on an empty depot.
struct Depot {
    int stock = 0;
    // The next item's frame; kNever while the depot is full.
    Frame produceNeed = 0, produceAt = kNever;
    // The frame at which a worker waiting on the empty depot is woken.
    Frame wakeAt = kNever;
    std::vector<int> queue;  // workers
    bool running = false;
    // The frame at which the head worker's takes end.
    Frame takeAt = kNever;
    int total = 0, given = 0;
};

class Deck {
  public:
    Deck(const DeckLayout& layout, const DeckSetup& setup, std::uint32_t seed)
        : layout_(layout), setup_(setup), random_(seed) {
        planeSpeed_ = setup.speedBoost ? kPlaneBoostSpeed : kPlaneSpeed;
        workerSpeed_ = setup.workerSpeed * (setup.speedBoost ? kWorkerBoost : 1.0f);
        takeFrames_ = FramesToReach(kTakeDuration, kFrame);
        // The hand-over delay runs down and fires once below zero.
        submitFrames_ = FramesToReach(kSubmitInterval + 1e-7f, kFrame);
        for (const auto& strip : setup.strips) {
            auto place = layout.strips.find(strip.index);
            if (place == layout.strips.end()) continue;
            StripState state;
            state.setup = strip;
            state.place = place->second;
            state.createNeed = FramesToReach(kCreateDuration, kFrame * strip.efficiencyMul);
            // A fresh strip makes its first plane at once.
            state.createProgress = state.createNeed - 1;
            strips_.push_back(state);
        }
        for (const auto& flyway : setup.flyways) {
            auto place = layout.flyways.find(flyway.index);
            if (place == layout.flyways.end()) continue;
            flyways_.push_back({flyway, place->second, false});
        }
        float countMul = setup.speedBoost ? kCountBoost : 1.0f;
        for (auto& flyway : flyways_)
            countFrames_.push_back(
                FramesToReach(kCountDuration, kFrame * flyway.setup.countMul * countMul));
        for (auto& depot : depots_) {
            depot.produceNeed = FramesToReach(kProduceDuration, kFrame * setup.depotCreateMul);
            depot.produceAt = depot.produceNeed;
        }
        int workers = std::min<int>(setup.workers, static_cast<int>(layout.workerWait.size()));
        for (int i = 0; i < workers; ++i) {
            Worker worker;
            worker.index = i;
            worker.pos = layout.workerWait[static_cast<size_t>(i)];
            workers_.push_back(worker);
        }
        for (auto& strip : strips_)
            ScheduleCreate(strip, 0);
    }

    // Runs until frame `until`.
    void RunUntil(Frame until) {
        while (!events_.empty() && events_.top().at <= until) {
            Event event = events_.top();
            events_.pop();
            if (!Live(event)) continue;
            now_ = event.at;
            Run(event);
        }
        now_ = until;
    }

    void ResetCounts() {
        for (auto& strip : strips_)
            strip.departures = 0;
    }
    const std::vector<StripState>& Strips() const { return strips_; }

  private:
    // What an event wakes, in the order the events of one frame run: the strips' creations, each
    // depot's take and then its production, the planes, the workers, each by index. A depot's
    // take event ends a worker's takes; its production event wakes a worker waiting on it.
    enum Kind { StripCreate = 0, DepotTake = 1, DepotProduce = 2, PlaneMove = 5, WorkerMove = 6 };
    struct Event {
        Frame at;
        int kind, id;
        bool operator>(const Event& other) const {
            return std::tie(at, kind, id) > std::tie(other.at, other.kind, other.id);
        }
    };

    // Sets a timer and queues its event. A timer set again leaves its old event behind, which
    // finds the timer changed and is dropped.
    void Set(Frame& timer, Frame at, int kind, int id) {
        timer = at;
        if (at != kNever) events_.push({at, kind, id});
    }
    void SetPlane(Plane& plane, Frame at) {
        Set(plane.end, at, PlaneMove, static_cast<int>(&plane - planes_.data()));
    }
    void SetWorker(Worker& worker, Frame at) {
        Set(worker.end, at, WorkerMove, static_cast<int>(&worker - workers_.data()));
    }

    // The event's timer still reads its frame.
    bool Live(const Event& event) const {
        switch (event.kind) {
            case StripCreate:
                return strips_[static_cast<size_t>(event.id)].createAt == event.at;
            case DepotTake:
            case DepotTake + 2: {
                const Depot& depot = depots_[(event.kind - DepotTake) / 2];
                return depot.running && depot.takeAt == event.at;
            }
            case DepotProduce:
            case DepotProduce + 2:
                return depots_[(event.kind - DepotProduce) / 2].wakeAt == event.at;
            case PlaneMove:
                return planes_[static_cast<size_t>(event.id)].end == event.at;
            default:
                return workers_[static_cast<size_t>(event.id)].end == event.at;
        }
    }

    void Run(const Event& event) {
        switch (event.kind) {
            case StripCreate:
                Create(strips_[static_cast<size_t>(event.id)]);
                break;
            case DepotTake:
            case DepotTake + 2:
                EndTakes((event.kind - DepotTake) / 2);
                break;
            case DepotProduce:
            case DepotProduce + 2:
                Wake((event.kind - DepotProduce) / 2);
                break;
            case PlaneMove:
                PlaneArrives(event.id);
                break;
            default:
                WorkerArrives(workers_[static_cast<size_t>(event.id)]);
                break;
        }
    }

    // Strips.

    void ScheduleCreate(StripState& strip, Frame) {
        if (strip.count >= strip.setup.showStep) {
            strip.createAt = kNever;
            return;
        }
        Set(strip.createAt, now_ + std::max<Frame>(1, strip.createNeed - strip.createProgress),
            StripCreate, static_cast<int>(&strip - strips_.data()));
    }

    void PauseCreate(StripState& strip) {
        // The timer stands while the strip is full; it keeps what it had counted.
        if (strip.createAt == kNever) return;
        strip.createProgress = strip.createNeed - (strip.createAt - now_);
        strip.createAt = kNever;
    }

    void Create(StripState& strip) {
        ++strip.count;
        strip.createProgress = 0;
        Plane plane;
        plane.strip = static_cast<int>(&strip - strips_.data());
        plane.phase = PlanePhase::Landing;
        Move(plane, strip.place.spawn, strip.place.touchDown, kLandingSpeed);
        int id;
        if (free_.empty()) {
            id = static_cast<int>(planes_.size());
            planes_.push_back(plane);
        } else {
            id = free_.back();
            free_.pop_back();
            planes_[static_cast<size_t>(id)] = plane;
        }
        planeList_.push_back(id);
        SetPlane(planes_[static_cast<size_t>(id)], planes_[static_cast<size_t>(id)].end);
        strip.createAt = kNever;
        ScheduleCreate(strip, 0);
    }

    // Planes.

    void Move(Plane& plane, const Vec3& from, const Vec3& to, float speed) {
        plane.from = from;
        plane.to = to;
        plane.moveStart = now_;
        plane.end = now_ + WalkFrames(from, to, speed);
        // A plane being made is queued once it has its place.
        if (&plane >= planes_.data() && &plane < planes_.data() + planes_.size())
            SetPlane(plane, plane.end);
    }

    Vec3 PlanePos(const Plane& plane) const {
        if (plane.end == kNever || plane.end <= plane.moveStart) return plane.to;
        float f = static_cast<float>(now_ - plane.moveStart) /
                  static_cast<float>(plane.end - plane.moveStart);
        return plane.from + (plane.to - plane.from) * std::clamp(f, 0.0f, 1.0f);
    }

    Vec3 SlotPos(const StripState& strip, int slot) const {
        return strip.place.slot0 + strip.place.slotStep * static_cast<float>(slot);
    }

    int SlotOf(const StripState& strip, int plane) const {
        auto it = std::find(strip.queue.begin(), strip.queue.end(), plane);
        return it == strip.queue.end() ? -1 : static_cast<int>(it - strip.queue.begin());
    }

    void MoveLine(int p) {
        Plane& plane = planes_[static_cast<size_t>(p)];
        StripState& strip = strips_[static_cast<size_t>(plane.strip)];
        plane.phase = PlanePhase::MoveLine;
        Move(plane, PlanePos(plane), SlotPos(strip, SlotOf(strip, p)), planeSpeed_);
    }

    void PlaneArrives(int p) {
        Plane& plane = planes_[static_cast<size_t>(p)];
        plane.end = kNever;
        StripState& strip = strips_[static_cast<size_t>(plane.strip)];
        switch (plane.phase) {
            case PlanePhase::Landing:
                strip.queue.push_back(p);
                plane.to = strip.place.touchDown;
                MoveLine(p);
                break;
            case PlanePhase::MoveLine:
                plane.to = SlotPos(strip, SlotOf(strip, p));
                if (SlotOf(strip, p) != 0) {
                    plane.phase = PlanePhase::WaitLine;
                } else {
                    plane.phase = PlanePhase::WaitPlace;
                    int fly = EmptyFly();
                    if (fly >= 0) Dispatch(p, fly);
                }
                break;
            case PlanePhase::ToOut: {
                // The queue moves up once the plane has left it.
                for (int other : strip.queue) {
                    PlanePhase phase = planes_[static_cast<size_t>(other)].phase;
                    if (phase == PlanePhase::WaitLine || phase == PlanePhase::MoveLine)
                        MoveLine(other);
                }
                const DeckLayout::Flyway& place = flyways_[static_cast<size_t>(plane.fly)].place;
                plane.phase = PlanePhase::Taxi;
                plane.from = strip.place.out;
                plane.to = place.wait;
                plane.moveStart = now_;
                SetPlane(plane, now_ + WalkFrames(strip.place.out, layout_.mid, planeSpeed_) +
                                    WalkFrames(layout_.mid, place.holder, planeSpeed_) +
                                    WalkFrames(place.holder, place.wait, planeSpeed_));
                break;
            }
            case PlanePhase::Taxi:
                WaitStuff(p);
                break;
            case PlanePhase::ToReady:
                plane.phase = PlanePhase::Countdown;
                SetPlane(plane, now_ + countFrames_[static_cast<size_t>(plane.fly)]);
                break;
            case PlanePhase::Countdown:
                TakeOff(p);
                break;
            default:
                break;
        }
    }

    int EmptyFly() const {
        for (size_t f = 0; f < flyways_.size(); ++f)
            if (!flyways_[f].inUse) return static_cast<int>(f);
        return -1;
    }

    // A free flyway takes the first queue head in the planes' list, and the next, and so on.
    void CheckCanUse() {
        while (EmptyFly() >= 0) {
            int chosen = -1;
            for (int p : planeList_) {
                const Plane& plane = planes_[static_cast<size_t>(p)];
                if (plane.phase != PlanePhase::WaitPlace && plane.phase != PlanePhase::MoveLine)
                    continue;
                if (SlotOf(strips_[static_cast<size_t>(plane.strip)], p) == 0) {
                    chosen = p;
                    break;
                }
            }
            if (chosen < 0) return;
            Dispatch(chosen, EmptyFly());
        }
    }

    void Dispatch(int p, int fly) {
        Plane& plane = planes_[static_cast<size_t>(p)];
        StripState& strip = strips_[static_cast<size_t>(plane.strip)];
        flyways_[static_cast<size_t>(fly)].inUse = true;
        plane.fly = fly;
        Vec3 at = PlanePos(plane);
        std::erase(strip.queue, p);
        bool wasFull = strip.count >= strip.setup.showStep;
        --strip.count;
        if (wasFull) ScheduleCreate(strip, 0);
        plane.phase = PlanePhase::ToOut;
        Move(plane, at, strip.place.out, planeSpeed_);
        auto it = std::find(planeList_.begin(), planeList_.end(), p);
        if (it != planeList_.end()) std::rotate(it, it + 1, planeList_.end());
    }

    int NextWant(StripState& strip) {
        if (strip.wantsLeft == 0) {
            for (int k = 0; k < kWantOutcomes; ++k)
                strip.wants[k] = k;
            std::shuffle(strip.wants, strip.wants + kWantOutcomes, random_);
            strip.wantsLeft = kWantOutcomes;
        }
        return strip.wants[--strip.wantsLeft];
    }

    void WaitStuff(int p) {
        Plane& plane = planes_[static_cast<size_t>(p)];
        StripState& strip = strips_[static_cast<size_t>(plane.strip)];
        int low = 2 * strip.setup.lineIndex + 3;
        plane.phase = PlanePhase::WaitStuff;
        plane.end = kNever;
        int want = NextWant(strip);
        bool missilesOnly = (want & 1) == 0, withMissiles = (want & 4) == 0;
        int firstSize = low + ((want >> 1) & 1), secondSize = low + ((want >> 3) & 1);
        if (missilesOnly) {
            plane.want[Oil] = 0;
            plane.want[Missile] = firstSize;
        } else {
            plane.want[Oil] = firstSize;
            plane.want[Missile] = withMissiles ? secondSize : 0;
        }
        for (auto& worker : workers_)
            if (worker.phase == WorkerPhase::MoveBack || worker.phase == WorkerPhase::WaitPlane)
                CheckTarget(worker);
    }

    void Delivered(int p, int item) {
        Plane& plane = planes_[static_cast<size_t>(p)];
        ++plane.got[item];
        --plane.promised[item];
        if (plane.phase == PlanePhase::WaitStuff && plane.got[Oil] >= plane.want[Oil] &&
            plane.got[Missile] >= plane.want[Missile]) {
            const DeckLayout::Flyway& place = flyways_[static_cast<size_t>(plane.fly)].place;
            plane.phase = PlanePhase::ToReady;
            Move(plane, place.wait, place.ready, planeSpeed_);
        }
    }

    void TakeOff(int p) {
        Plane& plane = planes_[static_cast<size_t>(p)];
        StripState& strip = strips_[static_cast<size_t>(plane.strip)];
        ++strip.departures;
        strip.firstDeparture = std::min(strip.firstDeparture, now_);
        flyways_[static_cast<size_t>(plane.fly)].inUse = false;
        plane.phase = PlanePhase::Landing;  // gone: no event, in no list
        plane.end = kNever;
        plane.strip = 0;
        std::erase(planeList_, p);
        free_.push_back(p);
        CheckCanUse();
    }

    // Workers.

    Vec3 WorkerPos(const Worker& worker) const {
        if (worker.end == kNever || worker.end <= worker.walkStart) return worker.pos;
        float f = static_cast<float>(now_ - worker.walkStart) /
                  static_cast<float>(worker.end - worker.walkStart);
        return worker.from + (worker.to - worker.from) * std::clamp(f, 0.0f, 1.0f);
    }

    void Walk(Worker& worker, const Vec3& to) {
        worker.from = WorkerPos(worker);
        worker.to = to;
        worker.walkStart = now_;
        // Walkers measure on the deck plane: heights do not count.
        engine::Vec2 flat(to.x - worker.from.x, to.z - worker.from.z);
        float distance = std::max(0.0f, glm::length(flat) - kStopDistance);
        SetWorker(worker, now_ + FramesFor(static_cast<double>(distance) / workerSpeed_));
    }

    int WaitStuffPlane() const {
        for (int p : planeList_) {
            const Plane& plane = planes_[static_cast<size_t>(p)];
            if (plane.phase == PlanePhase::WaitStuff &&
                !(plane.Covered(Oil) && plane.Covered(Missile)))
                return p;
        }
        return -1;
    }

    const Vec3& NavPoint(int item, int index) const {
        const auto& points = item == Oil ? layout_.oilNav : layout_.missileNav;
        return points[std::min(static_cast<size_t>(index), points.size() - 1)];
    }

    void CheckTarget(Worker& worker) {
        int p = WaitStuffPlane();
        worker.plane = p;
        if (p >= 0) {
            Plane& plane = planes_[static_cast<size_t>(p)];
            worker.item = plane.Covered(Oil) ? Missile : Oil;
            int uncovered =
                plane.want[worker.item] - plane.got[worker.item] - plane.promised[worker.item];
            worker.getCount = std::min(setup_.workerCapacity, uncovered);
            plane.promised[worker.item] += worker.getCount;
            worker.phase = WorkerPhase::MoveToGet;
            Walk(worker, NavPoint(worker.item, worker.index));
            return;
        }
        if (worker.phase == WorkerPhase::Submit) {
            worker.phase = WorkerPhase::MoveBack;
            Walk(worker, layout_.workerWait[static_cast<size_t>(worker.index)]);
        }
    }

    void WorkerArrives(Worker& worker) {
        worker.pos = WorkerPos(worker);
        worker.end = kNever;
        switch (worker.phase) {
            case WorkerPhase::MoveBack:
                worker.phase = WorkerPhase::WaitPlane;
                break;
            case WorkerPhase::MoveToGet: {
                worker.phase = WorkerPhase::WaitGet;
                Depot& depot = depots_[worker.item];
                int id = static_cast<int>(&worker - workers_.data());
                if (std::find(depot.queue.begin(), depot.queue.end(), id) == depot.queue.end())
                    depot.queue.push_back(id);
                CheckGet(worker.item, true);
                break;
            }
            case WorkerPhase::MoveToSubmit:
                worker.phase = WorkerPhase::Submit;
                HandOver(worker);
                break;
            case WorkerPhase::Submit:
                if (worker.handing > 0)
                    Handed(worker);
                else
                    CheckTarget(worker);
                break;
            default:
                break;
        }
    }

    // The items go over one every hand-over interval; the plane only notices the last one, so
    // they are counted together then. Once the hands are empty the worker looks for work.
    void HandOver(Worker& worker) {
        if (worker.carried == 0) {
            CheckTarget(worker);
            return;
        }
        worker.handing = worker.carried;
        worker.carried = 0;
        worker.walkStart = now_;
        worker.from = worker.to = worker.pos;
        if (worker.handing == 1)
            Handed(worker);
        else
            SetWorker(worker, now_ + submitFrames_ * (worker.handing - 1));
    }

    void Handed(Worker& worker) {
        int items = worker.handing;
        worker.handing = 0;
        if (worker.plane >= 0 &&
            planes_[static_cast<size_t>(worker.plane)].phase == PlanePhase::WaitStuff)
            for (int i = 0; i < items; ++i)
                Delivered(worker.plane, worker.item);
        SetWorker(worker, now_ + submitFrames_);
    }

    // Depots.

    // Brings the stock up to frame `frame`; a frame's own item comes after the frame's take.
    void Produce(Depot& depot, Frame frame, bool withFrame) {
        while (depot.produceAt < frame || (withFrame && depot.produceAt == frame)) {
            ++depot.stock;
            depot.produceAt =
                depot.stock >= kDepotMax ? kNever : depot.produceAt + depot.produceNeed;
        }
    }

    // The head of the queue starts its takes, one item every take interval while the stock
    // lasts. Nothing else reads the depot meanwhile, so the takes are worked out at once and one
    // event ends them.
    void CheckGet(int d, bool withFrame) {
        Depot& depot = depots_[d];
        if (depot.running || depot.queue.empty()) return;
        Worker& head = workers_[static_cast<size_t>(depot.queue.front())];
        if (head.phase != WorkerPhase::WaitGet) return;
        Produce(depot, now_, withFrame);
        if (depot.stock <= 0) {
            if (depot.wakeAt != depot.produceAt)
                Set(depot.wakeAt, depot.produceAt, DepotProduce + 2 * d, d);
            return;
        }
        head.phase = WorkerPhase::Get;
        depot.total = head.getCount;
        depot.given = 0;
        depot.running = true;
        Frame at = now_;
        do {
            at += takeFrames_;
            Produce(depot, at, false);
            if (depot.stock >= kDepotMax) depot.produceAt = at + depot.produceNeed;
            --depot.stock;
            ++head.carried;
            --head.getCount;
            ++depot.given;
        } while (depot.stock > 0 && depot.given < depot.total);
        Set(depot.takeAt, at, DepotTake + 2 * d, d);
    }

    void Wake(int d) {
        depots_[d].wakeAt = kNever;
        CheckGet(d, true);
    }

    void EndTakes(int d) {
        Depot& depot = depots_[d];
        Worker& served = workers_[static_cast<size_t>(depot.queue.front())];
        bool ranOut = depot.given < depot.total;
        depot.running = false;
        depot.takeAt = kNever;
        if (ranOut) {
            served.phase = WorkerPhase::WaitGet;
            CheckGet(d, false);
            return;
        }
        depot.queue.erase(depot.queue.begin());
        served.phase = WorkerPhase::MoveToSubmit;
        const Plane& plane = planes_[static_cast<size_t>(served.plane)];
        Walk(served,
             plane.fly >= 0 ? flyways_[static_cast<size_t>(plane.fly)].place.submit : served.pos);
        CheckGet(d, false);
    }

    const DeckLayout& layout_;
    const DeckSetup& setup_;
    std::mt19937 random_;
    float planeSpeed_ = kPlaneSpeed, workerSpeed_ = 5;
    Frame takeFrames_ = 6, submitFrames_ = 6;
    Frame now_ = 0;
    std::vector<StripState> strips_;
    std::vector<FlywayState> flyways_;
    std::vector<Frame> countFrames_;
    std::vector<Plane> planes_;
    std::vector<int> planeList_;  // live planes, in the order the deck's plane list keeps
    std::vector<int> free_;
    std::vector<Worker> workers_;
    Depot depots_[2];
    std::priority_queue<Event, std::vector<Event>, std::greater<Event>> events_;
};

}  // namespace

namespace {

// The measured span cut into this many batches of whole chunks: their spread tells how far the
// span's rate may be from the deck's long-run rate.
constexpr size_t kBatches = 8;

// Whether every strip that sends planes off has sent `departures` and its rate is known to
// `tolerance` (the batches' standard error, relative). A strip that sends nothing (its flyways
// are all taken by others) does not hold the measurement back. A steady deck settles after a
// few batches; one whose planes wait on workers and random wants takes longer.
bool Settled(const std::vector<std::vector<long>>& counted, long departures, double tolerance) {
    size_t chunks = counted.size();
    if (chunks < kBatches) return false;
    bool any = false;
    for (size_t strip = 0; strip < counted.back().size(); ++strip) {
        long total = counted.back()[strip];
        if (total == 0) continue;
        any = true;
        if (total < departures) return false;
        double sum = 0, squares = 0;
        long before = 0;
        size_t from = 0;
        for (size_t batch = 1; batch <= kBatches; ++batch) {
            size_t to = chunks * batch / kBatches;
            long upTo = counted[to - 1][strip];
            double rate = static_cast<double>(upTo - before) / static_cast<double>(to - from);
            sum += rate;
            squares += rate * rate;
            before = upTo;
            from = to;
        }
        double mean = sum / kBatches;
        double variance =
            std::max(0.0, squares / kBatches - mean * mean) * kBatches / (kBatches - 1);
        if (std::sqrt(variance / kBatches) > tolerance * mean) return false;
    }
    return any;
}

auto StripKey(const DeckSetup::Strip& s) {
    return std::tie(s.index, s.lineIndex, s.showStep, s.efficiencyMul);
}
auto FlywayKey(const DeckSetup::Flyway& f) {
    return std::tie(f.index, f.countMul);
}
auto CrewKey(const DeckSetup& s) {
    return std::tie(s.workers, s.workerSpeed, s.workerCapacity, s.depotCreateMul, s.speedBoost);
}

}  // namespace

bool DeckSetup::operator==(const DeckSetup& other) const {
    auto sameStrip = [](const Strip& a, const Strip& b) { return StripKey(a) == StripKey(b); };
    auto sameFlyway = [](const Flyway& a, const Flyway& b) { return FlywayKey(a) == FlywayKey(b); };
    return CrewKey(*this) == CrewKey(other) &&
           std::equal(strips.begin(), strips.end(), other.strips.begin(), other.strips.end(),
                      sameStrip) &&
           std::equal(flyways.begin(), flyways.end(), other.flyways.begin(), other.flyways.end(),
                      sameFlyway);
}

bool DeckSetup::operator<(const DeckSetup& other) const {
    if (CrewKey(*this) != CrewKey(other)) return CrewKey(*this) < CrewKey(other);
    auto stripLess = [](const Strip& a, const Strip& b) { return StripKey(a) < StripKey(b); };
    if (std::lexicographical_compare(strips.begin(), strips.end(), other.strips.begin(),
                                     other.strips.end(), stripLess))
        return true;
    if (std::lexicographical_compare(other.strips.begin(), other.strips.end(), strips.begin(),
                                     strips.end(), stripLess))
        return false;
    auto flywayLess = [](const Flyway& a, const Flyway& b) { return FlywayKey(a) < FlywayKey(b); };
    return std::lexicographical_compare(flyways.begin(), flyways.end(), other.flyways.begin(),
                                        other.flyways.end(), flywayLess);
}

DeckPace MeasurePace(const DeckLayout& layout, const DeckSetup& setup, std::uint32_t seed,
                     long departures, double tolerance, double warmUp, double longest) {
    Deck deck(layout, setup, seed);
    Frame warm = static_cast<Frame>(warmUp * 60.0);
    deck.RunUntil(warm);
    deck.ResetCounts();
    Frame end = warm + static_cast<Frame>(longest * 60.0), at = warm;
    // Departures so far, by strip, at the end of each chunk.
    std::vector<std::vector<long>> counted;
    while (at < end && !Settled(counted, departures, tolerance)) {
        at = std::min(end, at + kMeasureChunk);
        deck.RunUntil(at);
        counted.emplace_back();
        for (const auto& strip : deck.Strips())
            counted.back().push_back(strip.departures);
    }
    double seconds = static_cast<double>(at - warm) / 60.0;
    DeckPace pace;
    for (const auto& strip : deck.Strips()) {
        pace.departuresPerSecond[strip.setup.index] =
            seconds > 0 ? static_cast<double>(strip.departures) / seconds : 0;
        if (strip.firstDeparture != kNever)
            pace.firstDeparture[strip.setup.index] =
                static_cast<double>(strip.firstDeparture) / 60.0;
    }
    return pace;
}

}  // namespace sim
