# The fixed engine workload (N objects, S sequences, D delayed calls, T
# tweens, F frames of 1/60 s), built the way a Godot 3 project would build
# it. Arguments: N S D T F, after the engine's own (see ../compare).
# Prints the same result line as bench/engine_workload in bench mode.
extends Node

const Mover = preload("res://mover.gd")

var n = 1000
var s = 1000
var d = 1000
var t = 200
var f = 6000
var seq_count = 0
var delayed = 0
var tween_count = 0
var objects
var frame = 0
var started_usec = 0
var setup_ms = 0.0


func _ready():
	var args = OS.get_cmdline_args()
	var k = args.size()
	if k >= 5:
		n = int(args[k - 5])
		s = int(args[k - 4])
		d = int(args[k - 3])
		t = int(args[k - 2])
		f = int(args[k - 1])
	var setup_start = OS.get_ticks_usec()
	objects = group("Objects")
	for i in range(n):
		var o = Mover.new()
		o.translation = Vector3(i % 100, (i / 100) % 100, i / 10000)
		o.vel = Vector3(0.5 + 0.1 * (i % 7), 0.25, -0.1)
		o.spin = 0.5 + 0.1 * (i % 11)
		objects.add_child(o)
	for j in range(s):
		sequence(0.05 + 0.0001 * j)
	var timers = group("Delayed")
	for i in range(d):
		var x = (i + 1) * 0.6180339887498949
		var delay = 2.0 * (x - floor(x))
		var timer = Timer.new()
		timer.one_shot = true
		timer.connect("timeout", self, "_on_delayed", [timer, delay])
		timers.add_child(timer)
		timer.start(delay)
	var tweened = group("Tweened")
	for k2 in range(t):
		var target = Spatial.new()
		target.translation = Vector3(k2, 0, 0)
		tweened.add_child(target)
		var tween = Tween.new()
		target.add_child(tween)
		tween.connect("tween_all_completed", self, "_on_tween_done", [tween, target])
		start_tween(tween, target)
	setup_ms = (OS.get_ticks_usec() - setup_start) / 1000.0
	get_tree().connect("idle_frame", self, "_on_idle_frame")


func group(name):
	var node = Node.new()
	node.name = name
	add_child(node)
	return node


func sequence(wait):
	while true:
		yield(get_tree().create_timer(wait), "timeout")
		seq_count += 1


func _on_delayed(timer, delay):
	delayed += 1
	timer.start(delay)


func start_tween(tween, target):
	tween.interpolate_property(target, "scale", Vector3(1, 1, 1), Vector3(2, 2, 2), 0.5, Tween.TRANS_SINE,
			Tween.EASE_IN_OUT)
	tween.start()


func _on_tween_done(tween, target):
	tween_count += 1
	start_tween(tween, target)


func _on_idle_frame():
	frame += 1
	if frame == 1:
		started_usec = OS.get_ticks_usec()
	elif frame == f + 1:
		var wall_ms = (OS.get_ticks_usec() - started_usec) / 1000.0
		var process = 0
		var xsum = 0.0
		for o in objects.get_children():
			process += o.ticks
			xsum += o.translation.x
		print("frames=%d wall_ms=%.3f per_frame_us=%.3f counters=process:%d,seq:%d,delayed:%d,tween:%d xsum=%.1f setup_ms=%.3f" % [
				f, wall_ms, wall_ms * 1000.0 / f, process, seq_count, delayed, tween_count, xsum, setup_ms])
		get_tree().quit()
