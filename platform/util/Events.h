// The event stream: what the game did that an outside observer can check
// (scenes loaded, clips played, haptic pulses, log lines, ...). The driver
// prints each event as one JSON object a line; tests record them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// A nested object of text members (an analytics event's parameters).
using EventObject = std::map<std::string, std::string>;
using EventValue = std::variant<std::int64_t, double, std::string, bool, EventObject>;

struct EventField {
  std::string key;
  EventValue value;
  EventField(std::string k, int v) : key(std::move(k)), value(std::int64_t{v}) {}
  EventField(std::string k, std::int64_t v) : key(std::move(k)), value(v) {}
  EventField(std::string k, double v) : key(std::move(k)), value(v) {}
  EventField(std::string k, float v) : key(std::move(k)), value(double{v}) {}
  EventField(std::string k, bool v) : key(std::move(k)), value(v) {}
  EventField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  EventField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
  EventField(std::string k, EventObject v) : key(std::move(k)), value(std::move(v)) {}
};

struct Event {
  std::string type;
  std::vector<EventField> fields;

  const EventValue* Get(const std::string& key) const {
    for (auto& f : fields)
      if (f.key == key) return &f.value;
    return nullptr;
  }
  // A member of a nested object field: "params.Ads".
  const std::string* GetMember(const std::string& field, const std::string& member) const {
    auto* v = Get(field);
    auto* o = v ? std::get_if<EventObject>(v) : nullptr;
    if (!o) return nullptr;
    auto it = o->find(member);
    return it == o->end() ? nullptr : &it->second;
  }
  std::string GetString(const std::string& key) const {
    auto* v = Get(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
  }
  double GetNumber(const std::string& key) const {
    auto* v = Get(key);
    if (!v) return 0;
    if (auto* i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(v)) return *d;
    return 0;
  }
};

class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void Emit(const Event& e) = 0;
  void Emit(std::string type, std::initializer_list<EventField> fields) {
    Emit(Event{std::move(type), std::vector<EventField>(fields)});
  }
};

class NullEventSink : public EventSink {
 public:
  using EventSink::Emit;
  void Emit(const Event&) override {}
};

// Keeps every event; tests read them back.
class RecordingEventSink : public EventSink {
 public:
  using EventSink::Emit;
  void Emit(const Event& e) override { events.push_back(e); }
  std::vector<Event> OfType(const std::string& type) const {
    std::vector<Event> out;
    for (auto& e : events)
      if (e.type == type) out.push_back(e);
    return out;
  }
  void Clear() { events.clear(); }
  std::vector<Event> events;
};

// Serialises an event as one line of JSON.
std::string EventToJson(const Event& e);

}  // namespace eng
