#pragma once

#include "foundation/Bean/BeanJson.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/StoredList.h"
#include "foundation/CacheData/UploadDrain.h"
#include "foundation/Http/IZqHttp.h"
#include "foundation/Util/BaseSingletonManager.h"
#include "platform/services/Services.h"
#include "platform/store/SaveData.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The unsent results of one mode, kept in the save data under `esKey` until the server has
// accepted them. A record joins the list before it is sent and leaves it only on a confirmed
// success; the list holds one entry per uuid, and a record already waiting or in flight is
// not sent again by an overlapping submit. The list is changed element by element on its
// stored JSON, so an element this build cannot read stays in place instead of being lost by
// a rewrite; an entry that cannot be sent as it is stays too, and is never sent.
template <class T, class K>
class BaseCacheData : public BaseSingletonManager<T> {
  public:
    virtual ~BaseCacheData() = default;

    // The endpoint that uploads K records; none means the list is only kept.
    virtual IZqHttp* GetZqHttp() { return nullptr; }

    // A record whose uuid is already in the list changes nothing.
    void AddNotSubmitBeanList(const K& record) {
        store::SaveData* save = saveData();
        if (save == nullptr) {
            return;
        }
        list_.refresh(*save);
        if (list_.find(record.Uuid()) == nullptr) {
            list_.append(*save, BeanJson::ToJson(record));
        }
    }

    // The readable records of the list, in order; empty when none is stored or the stored
    // value is unreadable.
    std::vector<K> GetNotSubmitBeanList() {
        store::SaveData* save = saveData();
        std::vector<K> out;
        if (save == nullptr) {
            return out;
        }
        list_.refresh(*save);
        for (const StoredList::Entry& entry : list_.entries()) {
            if (K record; read(entry, record)) {
                out.push_back(std::move(record));
            }
        }
        return out;
    }

    void RemoveNotSubmitBeanList(const K& record) { removeStored({record.Uuid()}); }

    // Forgets every unsent record of a member (an account that was deleted); records of
    // other members and member-less ones stay.
    void RemoveMemberRecords(const std::string& member) {
        store::SaveData* save = saveData();
        if (save == nullptr || member.empty() || !list_.refresh(*save)) {
            return;
        }
        const auto owned = [&member](const StoredList::Entry& entry) {
            return entry.member == member;
        };
        if (std::ranges::any_of(list_.entries(), owned)) {
            list_.removeIf(*save, owned);
        }
    }

    // Uploads every sendable record of the current member and every member-less one, a few
    // at a time; nothing while a confirmed success is still to be written. The list is read,
    // and its records queued, a slice a frame.
    void CacheDataHttpSubmit() {
        if (GetZqHttp() == nullptr || saveData() == nullptr || !drain_->flush()) {
            return;
        }
        pass_ = Pass{CacheDataUser::Instance().getId(), false, {}, 0};
        drain_->feed([this] { return submitSlice(); });
    }

    // Records a submit reads, or queues, in one frame.
    static constexpr std::size_t kSubmitSlice = 250;

    // Queues a new result and sends it at once; the caller hears the upload's outcome while
    // its scene is loaded. Should the app end before the reply, the record is still in the
    // list. A record that cannot be sent, or a queue that cannot record its successes,
    // answers false at once.
    void SubmitRecord(const K& record, actionResult callback) {
        AddNotSubmitBeanList(record);
        if (GetZqHttp() == nullptr) {
            return;
        }
        if (!sendable(record) || !drain_->flush()) {
            if (callback) {
                callback(false, "{error:result not sent}");
            }
            return;
        }
        // The record goes out in its stored form, as a queued one would.
        drain_->enqueue(
            record.Uuid(),
            [this, stored = BeanJson::ToJson(record)](UploadDrain::Done done) {
                send(stored, std::move(done));
            },
            std::move(callback));
    }

    bool IsInFlight(const std::string& uuid) const { return drain_->inFlight(uuid); }
    const UploadDrain& drain() const { return *drain_; }

    const std::string esKey;

  protected:
    // The drain, and with it every upload waiting to start, lives no longer than the queue.
    explicit BaseCacheData(std::string key)
        : esKey(key),
          list_(std::move(key)),
          drain_(std::make_shared<UploadDrain>(
              [this](const std::set<std::string>& uuids) { return removeStored(uuids); })) {}

    static store::SaveData* saveData() { return platform::Services::current().saveData; }

  private:
    // What a submit has done so far: it reads the whole list first, since its records can be
    // removed only from a list whose uuids are all known, then queues the uuids it found.
    struct Pass {
        std::string member;
        bool listed = false;
        std::vector<std::string> uuids;
        std::size_t queued = 0;
    };

    bool submitSlice() {
        const store::SaveData* save = saveData();
        if (save == nullptr) {
            return true;
        }
        if (!pass_.listed) {
            list_.refresh(*save);
            if (!list_.index(kSubmitSlice)) {
                return false;
            }
            for (const StoredList::Entry& entry : list_.entries()) {
                if (entry.uuid.empty()) {
                    tellAside("", "it has no uuid");
                } else if (entry.member.empty() || entry.member == pass_.member) {
                    pass_.uuids.push_back(entry.uuid);
                }
            }
            pass_.listed = true;
        }
        // Only the uuids wait; each record is read from the list when it goes out.
        const std::size_t end = std::min(pass_.queued + kSubmitSlice, pass_.uuids.size());
        for (; pass_.queued < end; ++pass_.queued) {
            drain_->enqueue(pass_.uuids[pass_.queued], uploadStored(pass_.uuids[pass_.queued]), {});
        }
        return pass_.queued == pass_.uuids.size();
    }

    static bool read(const StoredList::Entry& entry, K& record) {
        return BeanJson::FromJson(nlohmann::json::parse(entry.text, nullptr, false), record);
    }

    // Re-reads the list, so records added while an upload ran stay in it. False when the
    // changed list could not be written.
    bool removeStored(const std::set<std::string>& uuids) {
        store::SaveData* save = saveData();
        if (save == nullptr || !list_.refresh(*save)) {
            return true;
        }
        return list_.removeIf(*save, [&uuids](const StoredList::Entry& entry) {
            return !entry.uuid.empty() && uuids.contains(entry.uuid);
        });
    }

    // A record the endpoint refuses would be refused at every try, and an entry without a
    // stored uuid (reading one makes it a new uuid) could never be removed: both stay in the
    // list, told once in the log.
    bool sendable(const K& record) {
        const std::string reason = GetZqHttp()->Refusal(record);
        if (!reason.empty()) {
            tellAside(record.Uuid(), reason);
        }
        return reason.empty();
    }

    void tellAside(const std::string& uuid, const std::string& reason) {
        if (toldAside_.insert(uuid).second) {
            std::fprintf(stderr, "queue %s: a stored result is kept but not sent: %s\n",
                         esKey.c_str(), reason.c_str());
        }
    }

    // Reads the record from the list when it goes out: one that left the list meanwhile, does
    // not read, or is refused is not sent.
    UploadDrain::Start uploadStored(std::string uuid) {
        return [this, uuid = std::move(uuid)](UploadDrain::Done done) {
            const store::SaveData* save = saveData();
            if (save == nullptr) {
                return;
            }
            list_.refresh(*save);
            if (const StoredList::Entry* entry = list_.find(uuid)) {
                send(nlohmann::json::parse(entry->text, nullptr, false), std::move(done));
            }
        };
    }

    void send(const nlohmann::json& stored, UploadDrain::Done done) {
        if (K record; BeanJson::FromJson(stored, record) && sendable(record)) {
            GetZqHttp()->Add(record, std::move(done));
        }
    }

    StoredList list_;
    Pass pass_;
    std::shared_ptr<UploadDrain> drain_;
    std::set<std::string> toldAside_;
};
