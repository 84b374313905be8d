#pragma once

#include "foundation/Bean/BeanJson.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/UploadDrain.h"
#include "foundation/Http/IZqHttp.h"
#include "foundation/Util/BaseSingletonManager.h"
#include "platform/services/Services.h"
#include "platform/store/SaveData.h"

#include <cstdio>
#include <memory>
#include <optional>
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
        nlohmann::json list = storedArray(*save);
        for (const nlohmann::json& entry : list) {
            if (uuidOf(entry) == record.Uuid()) {
                return;
            }
        }
        list.push_back(BeanJson::ToJson(record));
        save->setJson(esKey, list);
    }

    // The readable records of the list, in order; empty when none is stored or the stored
    // value is unreadable.
    std::vector<K> GetNotSubmitBeanList() const {
        const store::SaveData* save = saveData();
        return save != nullptr ? BeanJson::ListFromJson<K>(storedArray(*save)) : std::vector<K>{};
    }

    void RemoveNotSubmitBeanList(const K& record) { removeStored({record.Uuid()}); }

    // Forgets every unsent record of a member (an account that was deleted); records of
    // other members and member-less ones stay.
    void RemoveMemberRecords(const std::string& member) {
        store::SaveData* save = saveData();
        if (save == nullptr || member.empty()) {
            return;
        }
        nlohmann::json kept = nlohmann::json::array();
        bool removed = false;
        for (const nlohmann::json& entry : storedArray(*save)) {
            if (memberOf(entry) == member) {
                removed = true;
            } else {
                kept.push_back(entry);
            }
        }
        if (removed) {
            save->setJson(esKey, kept);
        }
    }

    // Uploads every sendable record of the current member and every member-less one, a few
    // at a time; nothing while a confirmed success is still to be written.
    void CacheDataHttpSubmit() {
        const store::SaveData* save = saveData();
        if (GetZqHttp() == nullptr || save == nullptr || !drain_->flush()) {
            return;
        }
        const std::string member = CacheDataUser::Instance().getId();
        // Records are read one by one as they go out, so a long list costs little here.
        const nlohmann::json list = storedArray(*save);
        for (const nlohmann::json& entry : list) {
            const std::string uuid = uuidOf(entry);
            if (uuid.empty()) {
                tellAside("", "it has no uuid");
                continue;
            }
            const std::string owner = memberOf(entry);
            if (owner.empty() || owner == member) {
                drain_->enqueue(uuid, upload(entry), {});
            }
        }
    }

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
        drain_->enqueue(record.Uuid(), upload(BeanJson::ToJson(record)), std::move(callback));
    }

    bool IsInFlight(const std::string& uuid) const { return drain_->inFlight(uuid); }
    const UploadDrain& drain() const { return *drain_; }

    const std::string esKey;

  protected:
    // The drain, and with it every upload waiting to start, lives no longer than the queue.
    explicit BaseCacheData(std::string key)
        : esKey(std::move(key)),
          drain_(std::make_shared<UploadDrain>(
              [this](const std::set<std::string>& uuids) { return removeStored(uuids); })) {}

    static store::SaveData* saveData() { return platform::Services::current().saveData; }

  private:
    // The stored list (empty when missing or unreadable), parsed again only when its text
    // changed since the last read: removing confirmed records from a long list then costs no
    // parse. `found` tells a missing key.
    const nlohmann::json& storedArray(const store::SaveData& save, bool* found = nullptr) const {
        std::optional<std::string> text = save.getJsonText(esKey);
        if (found != nullptr) {
            *found = text.has_value();
        }
        if (!text || *text != cachedText_) {
            cachedText_ = text.value_or("");
            cachedList_ = nlohmann::json::parse(cachedText_, nullptr, false);
            if (!cachedList_.is_array()) {
                cachedList_ = nlohmann::json::array();
            }
        }
        return cachedList_;
    }

    static std::string textMember(const nlohmann::json& entry, const char* name) {
        const auto found = entry.is_object() ? entry.find(name) : entry.end();
        return found != entry.end() && found->is_string() ? found->template get<std::string>() : "";
    }
    static std::string uuidOf(const nlohmann::json& entry) { return textMember(entry, "uuid"); }
    static std::string memberOf(const nlohmann::json& entry) {
        return textMember(entry, "memberId");
    }

    // Re-reads the list, so records added while an upload ran stay in it. False when the
    // changed list could not be written.
    // Re-reads the list, so records added while an upload ran stay in it. False when the
    // changed list could not be written.
    bool removeStored(const std::set<std::string>& uuids) {
        store::SaveData* save = saveData();
        if (save == nullptr) {
            return true;
        }
        bool found = false;
        const nlohmann::json& list = storedArray(*save, &found);
        if (!found) {
            return true;
        }
        nlohmann::json kept = nlohmann::json::array();
        for (const nlohmann::json& entry : list) {
            if (const std::string id = uuidOf(entry); id.empty() || !uuids.contains(id)) {
                kept.push_back(entry);
            }
        }
        return save->setJson(esKey, kept);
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

    // Reads the record when it goes out; one that does not read or is refused is not sent.
    UploadDrain::Start upload(nlohmann::json entry) {
        return [this, entry = std::move(entry)](UploadDrain::Done done) {
            K record;
            if (BeanJson::FromJson(entry, record) && sendable(record)) {
                GetZqHttp()->Add(record, std::move(done));
            }
        };
    }

    std::shared_ptr<UploadDrain> drain_;
    std::set<std::string> toldAside_;
    mutable std::string cachedText_;
    mutable nlohmann::json cachedList_ = nlohmann::json::array();
};
